#pragma once
#include <functional>
#include <string>

#include "engine/sdk/AdRequest.h"

namespace eng {

/// A full-screen ad object of the ads kit, for one ad unit. Load it, wait for the loaded notification (or
/// ask IsLoaded), Show it; after it is closed it must be loaded again (or dropped and a new one made).
/// Notifications arrive on the main thread at the start of a frame, never inside Load or Show. A handler
/// may destroy or delete this object.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    /// Starts loading an ad with `request`.
    virtual void Load(const AdRequest& request) = 0;
    /// True when an ad is loaded and not yet shown.
    virtual bool IsLoaded() const = 0;
    /// Shows the loaded ad over the game; does nothing (logged) when none is loaded.
    virtual void Show() = 0;
    /// Releases the ad: it leaves the screen if shown, and no notification follows. Further calls are
    /// ignored.
    virtual void Destroy() = 0;

    /// The ad has loaded.
    std::function<void()> OnAdLoaded;
    /// Loading failed; the text is the kit's failure message.
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    /// The shown ad was closed by the player.
    std::function<void()> OnAdClosed;
};

} // namespace eng
