/*
 * Creates each kit on first access and keeps it in one static record, so repeated calls return the
 * same object until a reset. The platform is checked before the stored kit, so a kit made earlier
 * is not handed out once the platform is no longer mobile.
 */
#include "engine/sdk/Sdk.h"

#include <memory>

#include "engine/platform/Platform.h"
#include "engine/sdk/AdPlaceholder.h"
#include "engine/sdk/BackgroundWatch.h"
#include "engine/sdk/SdkNotifications.h"
#include "engine/sdk/SimulatedAdsKit.h"
#include "engine/sdk/SimulatedAnalyticsKit.h"
#include "engine/sdk/SimulatedAppOpenAdPlugin.h"

namespace eng {
namespace {
struct Kits {
    std::unique_ptr<AdsKit> ads;
    std::unique_ptr<AnalyticsKit> analytics;
    std::unique_ptr<AppOpenAdPlugin> appOpen;
};
Kits& K() {
    static Kits k;
    return k;
}
} // namespace

AdsKit* Sdk::Ads() {
    if (!Platform::IsMobile()) return nullptr;
    if (!K().ads) K().ads = std::make_unique<SimulatedAdsKit>();
    return K().ads.get();
}

AnalyticsKit* Sdk::Analytics() {
    if (!Platform::IsMobile()) return nullptr;
    if (!K().analytics) K().analytics = std::make_unique<SimulatedAnalyticsKit>();
    return K().analytics.get();
}

AppOpenAdPlugin* Sdk::AppOpen() {
    if (!Platform::IsMobile()) return nullptr;
    if (!K().appOpen) K().appOpen = std::make_unique<SimulatedAppOpenAdPlugin>();
    return K().appOpen.get();
}

void Sdk::Reset() {
    AdPlaceholder::Dismiss();
    SdkNotifications::Clear();
    BackgroundWatch::Reset();
    // Assigning an empty record destroys the kits, so pointers obtained earlier must not be used
    // after this.
    K() = Kits{};
}

} // namespace eng
