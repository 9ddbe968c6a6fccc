#pragma once
#include "engine/sdk/AdsKit.h"

namespace eng {

/// The ads kit used on the simulated phone platforms (--platform android|ios): placeholder ads drawn by
/// the engine, with the load delay and failure set by "simulatedAds.loadDelay" and "simulatedAds.fail".
class SimulatedAdsKit : public AdsKit {
public:
    void Initialize(std::function<void()> onComplete) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
    std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, AdSize size,
                                           AdPosition position) override;
};

} // namespace eng
