#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/sdk/BannerAd.h"
#include "engine/sdk/InterstitialAd.h"

namespace eng {

/// The ads kit of the phone platforms: start-up, interstitials and banners. Reached through Sdk::Ads().
class AdsKit {
public:
    virtual ~AdsKit() = default;
    /// Starts the kit; `onComplete` (may be empty) runs on the main thread when it is ready.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    /// A new, unloaded interstitial for the ad unit `unitId`. The caller owns it.
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
    /// A new banner for `unitId` of `size` at `position`, not loaded yet. The caller owns it.
    virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, AdSize size,
                                                   AdPosition position) = 0;
};

} // namespace eng
