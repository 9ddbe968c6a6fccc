/*
 * Passes app-open and splash ad calls straight to the engine's plugin and sends the plugin's
 * notifications back to the AdmobExtension facade. The client keeps no state of its own between
 * calls. Without a plugin, commands do nothing and queries answer false, so callers need no check
 * first. Init must have found a plugin before notifications can reach the facade through these
 * handlers.
 */
#include "game/services/AdmobExtClientAndroid.h"

#include "engine/sdk/AppOpenAdPlugin.h"
#include "engine/sdk/Sdk.h"
#include "game/services/AdmobExtension.h"

namespace KiteAdExt {

// The plugin is looked up at each call rather than kept: the engine replaces its kits when it restarts.
void AdmobExtClientAndroid::Init() {
    // With no plugin present, no listener is registered; a plugin that appears later gets these
    // handlers only from another Init call.
    eng::AppOpenAdPlugin* plugin = eng::Sdk::AppOpen();
    if (!plugin) return;
    // The notifications reach the facade through its instance, which lives until the process ends.
    plugin->SetListener({
        .OnSplashComplete = [] { AdmobExtension::Instance().OnSplashComplete(); },
        .OnSplashFailed =
            [](const std::string& reason) { AdmobExtension::Instance().OnSplashFailed(reason); },
        .OnOpenAdLoaded = [] { AdmobExtension::Instance().OnOpenAdLoaded(); },
        .OnOpenAdFailed =
            [](const std::string& reason) { AdmobExtension::Instance().OnOpenAdFailed(reason); },
        .OnOpenAdShowed = [] { AdmobExtension::Instance().OnOpenAdShowed(); },
        .OnOpenAdComplete = [] { AdmobExtension::Instance().OnOpenAdComplete(); },
    });
    // The listener is set before this call so that notifications raised during start-up find their
    // handlers.
    plugin->Init();
}

void AdmobExtClientAndroid::InitSplash(const std::string& adId) {
    if (eng::AppOpenAdPlugin* plugin = eng::Sdk::AppOpen()) plugin->InitSplash(adId);
}

void AdmobExtClientAndroid::ShowSplash(float timeoutInSeconds) {
    if (eng::AppOpenAdPlugin* plugin = eng::Sdk::AppOpen()) plugin->ShowSplash(timeoutInSeconds);
}

void AdmobExtClientAndroid::CacheOpenAd(const std::string& adId, int count) {
    if (eng::AppOpenAdPlugin* plugin = eng::Sdk::AppOpen()) plugin->CacheOpenAd(adId, count);
}

void AdmobExtClientAndroid::ShowOpenAd() {
    if (eng::AppOpenAdPlugin* plugin = eng::Sdk::AppOpen()) plugin->ShowOpenAd();
}

bool AdmobExtClientAndroid::IsAppBackground() {
    eng::AppOpenAdPlugin* plugin = eng::Sdk::AppOpen();
    // The null test short-circuits, so a missing plugin reads as "not in the background" and is
    // never dereferenced.
    return plugin && plugin->IsAppBackground();
}

void AdmobExtClientAndroid::AddTestDevice(const std::string& device) {
    if (eng::AppOpenAdPlugin* plugin = eng::Sdk::AppOpen()) plugin->AddTestDevice(device);
}

bool AdmobExtClientAndroid::IsFromBackground() {
    eng::AppOpenAdPlugin* plugin = eng::Sdk::AppOpen();
    return plugin && plugin->IsFromBackground();
}

} // namespace KiteAdExt
