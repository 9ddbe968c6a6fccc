#pragma once
#include "engine/sdk/AdRequest.h"

namespace eng {

/// Banner sizes of the ads kit.
enum class AdSize {
    Banner, // the standard banner, 320 x 50 density-independent pixels
};

/// Where a banner sits on the screen.
enum class AdPosition { Top, Bottom };

/// A banner ad of the ads kit for one ad unit, placed at creation. It shows itself once loaded.
class BannerAd {
public:
    virtual ~BannerAd() = default;
    /// Starts loading with `request`; the banner appears when the ad has arrived.
    virtual void Load(const AdRequest& request) = 0;
    /// True once an ad is loaded (and shown).
    virtual bool IsLoaded() const = 0;
    /// Removes the banner from the screen for good.
    virtual void Destroy() = 0;
};

} // namespace eng
