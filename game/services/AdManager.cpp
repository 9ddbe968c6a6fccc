/*
 * Keeps one ad and analytics front alive across scenes and carries an interstitial from loading
 * through showing to the next load. Awake claims `_instance`, measures the screen and on phones
 * starts the kits; callers come in through Instance. `_showing`, the sound volume and
 * `InterstitialComplete` change together: ShowInterstitial sets them, and the close handler, or
 * the branch for a refused show, resets them before the caller's action runs. Analytics and the
 * app-open ad on regained focus run beside this cycle.
 */
#include "game/services/AdManager.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/sdk/AdsKit.h"
#include "engine/sdk/AnalyticsKit.h"
#include "engine/sdk/Sdk.h"
#include "game/services/AdmobExtension.h"

DG_REGISTER_COMPONENT(AdManager);

namespace {

bool OnPhone() {
    const eng::RuntimePlatform p = eng::Platform::platform();
    return p == eng::RuntimePlatform::Android || p == eng::RuntimePlatform::IPhonePlayer;
}

// Ad unit identifiers are build settings, one per phone platform ("adUnits.interstitialAndroid", ...).
std::string AdUnit(const std::string& kind) {
    // Any platform but iOS gets the Android key, so this suits phones only: InitAds, which calls
    // it, is reached behind OnPhone. On iOS, "banner" reads "adUnits.bannerIos".
    const bool ios = eng::Platform::platform() == eng::RuntimePlatform::IPhonePlayer;
    return eng::Settings::GetString("adUnits." + kind + (ios ? "Ios" : "Android"));
}

// Calling an empty std::function throws, so optional actions go through this check.
void Run(const std::function<void()>& action) {
    if (action) action();
}

} // namespace

AdManager* AdManager::Instance() {
    if (AdManager* current = _instance.Live()) return current;
    AdManager* found = nullptr;
    eng::World::Visit([&found](eng::GameObject* go) {
        if (go->Destroyed()) return false;
        AdManager* candidate = go->GetComponent<AdManager>();
        if (!candidate || candidate->Destroyed()) return false;
        found = candidate;
        return true;
    });
    // A scene opened on its own (a level under test) has no ad manager: callers still get a working one.
    if (!found) {
        eng::GameObject* host = eng::GameObject::Create("AdManager");
        eng::GameObject::DontDestroyOnLoad(host);
        found = host->AddComponent<AdManager>();
    }
    // The result is remembered, so later calls skip the walk through the scenes while it lives.
    _instance = found;
    return found;
}

void AdManager::Awake() {
    // A second manager returns before it touches the screen flags or the kits, so it loads no ads
    // of its own.
    if (AdManager* current = _instance.Live(); current && current != this) return;
    _instance = this;
    // The settlement screen of every level reaches the ad manager of the start scene.
    if (!gameObject()->persistent()) eng::GameObject::DontDestroyOnLoad(gameObject());
    OnCheckIPADDevice();
    if (OnPhone()) InitAds();
}

void AdManager::OnDestroy() {
    // Destruction during an ad would otherwise leave the game silent, since it is the close
    // handler that normally restores the volume.
    if (_showing) eng::AudioListener::SetVolume(1);
    _showing = false;
}

void AdManager::OnCheckIPADDevice() {
    const float w = static_cast<float>(eng::Platform::ScreenWidth());
    const float h = static_cast<float>(eng::Platform::ScreenHeight());
    const float shortSide = std::min(w, h);
    // Long over short makes the ratio independent of orientation: 2048x1536 gives 1.33 (tablet),
    // 1920x1080 gives 1.78 (neither flag from the ratio), 2400x1080 gives 2.22 (very tall). A
    // short side of 0 yields 1.0 and so counts as tablet-shaped.
    const float r = shortSide > 0 ? std::max(w, h) / shortSide : 1.0f;
    if (r <= 1.5f) {
        isSceneIPAD = true;
    } else {
        if (r > 2.0f) isIphoneX = true;
        isSceneIPAD = false;
    }
    const eng::Rect safe = eng::Platform::SafeArea();
    if (safe.width != w || safe.height != h) isIphoneX = true;
}

void AdManager::InitAds() {
    eng::AdsKit* ads = eng::Sdk::Ads();
    if (!ads) return;
    ads->Initialize([] {});
    // The identifiers must be filled before the calls below, which pass them on to the kits.
    bannerID = AdUnit("banner");
    interstitialID = AdUnit("interstitial");
    openID = AdUnit("appOpen");
    KiteAdExt::AdmobExtension::Instance().Init();
    KiteAdExt::AdmobExtension::Instance().CacheOpenAd(openID, 1);
    LoadInterstitial();
    ShowBanner();
}

void AdManager::LoadInterstitial() {
    eng::AdsKit* ads = eng::Sdk::Ads();
    if (!ads) return;
    interstitial = ads->CreateInterstitial(interstitialID);
    // The handlers go on before Load so that no result can arrive unheard. A failure is only
    // logged; the next ShowInterstitial that finds no loaded ad asks for another.
    interstitial->OnAdClosed = [this] { OnInterstitialClosed(); };
    interstitial->OnAdLoaded = [] { eng::Log::Info("interstitial loaded"); };
    interstitial->OnAdFailedToLoad = [this](const std::string& message) {
        eng::Log::Warning("interstitial " + interstitialID + " failed to load");
        eng::Log::Warning("interstitial load failure: " + message);
    };
    interstitial->Load(eng::AdRequest{});
}

void AdManager::ShowBanner() {
    if (eng::Platform::platform() != eng::RuntimePlatform::IPhonePlayer || !isSceneIPAD || !showRecommend)
        return;
    eng::AdsKit* ads = eng::Sdk::Ads();
    if (!ads) return;
    bannerView = ads->CreateBanner(bannerID, eng::AdSize::Banner, eng::AdPosition::Bottom);
    bannerView->Load(eng::AdRequest{});
}

void AdManager::ShowInterstitial(std::function<void()> action) {
    eng::Log::Info("showInterstitial");
    if (!OnPhone()) {
        Run(action);
        return;
    }
    // One ad at a time: a call while one is on screen must not drop it (its close would never come, and
    // the sound would stay off), so the caller just goes on.
    if (_showing) {
        Run(action);
        return;
    }
    if (interstitial && interstitial->IsLoaded()) {
        InterstitialComplete = std::move(action);
        eng::Log::Info("showInterstitial  real");
        // Sound and flag change before Show, so a close reported during that call would still find
        // both set and undo them.
        eng::AudioListener::SetVolume(0);
        _showing = true;
        interstitial->Show();
        if (interstitial->IsLoaded()) {
            // The kit did not take the ad (another ad is on screen): sound back, the caller goes on.
            eng::Log::Warning("interstitial could not be shown; going on without it");
            _showing = false;
            eng::AudioListener::SetVolume(1);
            // The exchange empties the member before the action runs, so the action cannot run
            // twice and may itself store a new one.
            Run(std::exchange(InterstitialComplete, nullptr));
        }
        return;
    }
    Run(action);
    LoadInterstitial();
}

void AdManager::OnInterstitialClosed() {
    eng::Log::Info("interstitial closed");
    // Cleared ahead of the action, so that an ad request made inside the action is not turned away
    // as overlapping.
    _showing = false;
    if (interstitial) interstitial->Destroy();
    eng::AudioListener::SetVolume(1);
    Run(std::exchange(InterstitialComplete, nullptr));
    LoadInterstitial();
}

void AdManager::LogEvent(const std::string& name) {
    if (!OnPhone()) return;
    eng::AnalyticsKit* analytics = eng::Sdk::Analytics();
    if (!analytics) return;
    analytics->LogEvent(name);
    eng::Log::Info("记录事件:" + name);
}

void AdManager::OnApplicationFocus(bool focus) {
    if (_instance.Get() != this) return; // an inert second ad manager shows nothing
    if (!focus || !KiteAdExt::AdmobExtension::Instance().IsFromBackground()) return;
    StartCoroutine(ShowOpenAdLater());
}

eng::Routine AdManager::ShowOpenAdLater() {
    co_await eng::WaitForSeconds{0.2f};
    eng::Log::Info("从后台返回");
    KiteAdExt::AdmobExtension::Instance().ShowOpenAd();
}

void AdManager::Reflect(eng::Fields& f) {
    f.Field("showRecommend", showRecommend);
    f.Field("currLevel", currLevel);
}

void AdManager::Operations(eng::OperationTable<AdManager>& ops) {
    ops.Add("ShowBanner", &AdManager::ShowBanner);
    // The wrapper is listed because a pointer to ShowInterstitial would keep its parameter:
    // default arguments are not part of a function's type.
    ops.Add("ShowInterstitial", &AdManager::ShowInterstitialNoAction);
    ops.Add("LogEvent", &AdManager::LogEvent);
}
