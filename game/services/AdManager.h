#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Registry.h"
#include "engine/sdk/BannerAd.h"
#include "engine/sdk/InterstitialAd.h"

namespace eng {
class Fields;
}

/// The game's single front for ads and analytics, placed once in the start scene and kept across scene
/// loads. It classifies the screen's shape when created and, on the phone platforms, starts the ads kit,
/// the app-open ads and the first interstitial. Off the phones no kit is ever touched: no banner, no
/// interstitial, no analytics, but callers' actions still run. Main thread only.
class AdManager : public eng::Component {
public:
    /// The active ad manager: the remembered one while it lives, else the first found in the loaded
    /// scenes, else a new one on a persistent object named "AdManager". Never null.
    static AdManager* Instance();

    /// The screen is tablet-shaped: long side / short side <= 1.5.
    bool isSceneIPAD = false;
    /// The screen is very tall (ratio > 2.0) or its safe area does not cover it. Never cleared.
    bool isIphoneX = false;
    /// Cross-promotion is on (the remote ad configuration sets it); gates the start screen's interstitial
    /// and the tablet banner. May be authored as a start value.
    bool showRecommend = false;
    std::string bannerID;
    std::string interstitialID;
    std::string openID;
    /// The last banner made (owned; replacing it takes the previous one off the screen).
    std::unique_ptr<eng::BannerAd> bannerView;
    /// The interstitial loading, loaded or shown (owned).
    std::unique_ptr<eng::InterstitialAd> interstitial;
    /// The caller's action to run when the interstitial being shown is closed.
    std::function<void()> InterstitialComplete;
    /// Index 0-3 of the level last chosen (written by level selection, read by the settlement).
    int32_t currLevel = 0;

    /// Creation step: becomes the instance (a second ad manager stays inert), classifies the screen and,
    /// on iOS and Android, starts the ads.
    void Awake() override;
    void OnDestroy() override;
    /// A regained focus that the app-open facade reports as a return from the background shows an
    /// app-open ad 0.2 s (game time) later.
    void OnApplicationFocus(bool focus) override;

    /// Sets isSceneIPAD and isIphoneX from the screen size and safe area.
    void OnCheckIPADDevice();
    /// Requests a banner at the bottom of the screen, only on iOS on a tablet-shaped screen with
    /// showRecommend on; each allowed call makes a new banner.
    void ShowBanner();
    /// Shows the loaded interstitial and runs `action` (may be empty) once it is closed; with no ad
    /// loaded (or off the phones) runs `action` at once and, on the phones, requests a new ad. The game
    /// sound is silent while the ad shows. `action` runs exactly once either way.
    void ShowInterstitial(std::function<void()> action = nullptr);
    /// Sends the analytics event `name` (UTF-8, no parameters) on iOS and Android; nothing elsewhere.
    void LogEvent(const std::string& name);
    /// Kept for the store-rating hook; nothing in the game asks for a rating.
    void Rating() {}

    /// True while an interstitial is on screen.
    bool InterstitialShowing() const { return _showing; }

    void Reflect(eng::Fields& f);
    static void Operations(eng::OperationTable<AdManager>& ops);

private:
    void InitAds();
    void LoadInterstitial();
    void OnInterstitialClosed();
    void ShowInterstitialNoAction() { ShowInterstitial(nullptr); }
    eng::Routine ShowOpenAdLater();

    bool _showing = false;
    static inline eng::Handle<AdManager> _instance;
};
