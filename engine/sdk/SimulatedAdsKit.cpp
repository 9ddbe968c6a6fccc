/*
 * Makes simulated ads and hands their ownership to the caller, keeping no reference. Start-up only
 * queues the callback, which therefore never runs inside the call.
 */
#include "engine/sdk/SimulatedAdsKit.h"

#include "engine/core/Log.h"
#include "engine/sdk/SdkNotifications.h"
#include "engine/sdk/SimulatedBannerAd.h"
#include "engine/sdk/SimulatedInterstitialAd.h"

namespace eng {

void SimulatedAdsKit::Initialize(std::function<void()> onComplete) {
    Log::Info("simulated ads kit: initialised");
    // An empty callback must not be queued: the drain calls entries unchecked, and calling an
    // empty std::function throws.
    if (onComplete) SdkNotifications::Post(std::move(onComplete));
}

std::unique_ptr<InterstitialAd> SimulatedAdsKit::CreateInterstitial(const std::string& unitId) {
    return std::make_unique<SimulatedInterstitialAd>(unitId);
}

std::unique_ptr<BannerAd> SimulatedAdsKit::CreateBanner(const std::string& unitId, AdSize size,
                                                        AdPosition position) {
    return std::make_unique<SimulatedBannerAd>(unitId, size, position);
}

} // namespace eng
