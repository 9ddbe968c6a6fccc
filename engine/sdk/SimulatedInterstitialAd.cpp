/*
 * Plays an interstitial's life as a state machine: Load passes through Loading to Loaded, or back
 * to Idle on failure; Show moves to Showing, and closing the panel returns to Idle. Each showing
 * therefore needs its own Load. Results are handed to the owner's handlers through
 * SdkNotifications, not called directly by Load or by the panel's close callback.
 */
#include "engine/sdk/SimulatedInterstitialAd.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/sdk/AdPlaceholder.h"
#include "engine/sdk/SdkNotifications.h"

namespace eng {

SimulatedInterstitialAd::SimulatedInterstitialAd(std::string unitId)
    : _unitId(std::move(unitId)), _alive(std::make_shared<SimulatedInterstitialAd*>(this)) {}

// The placeholder is shared between ads, so it is dismissed only when this ad is the one showing.
SimulatedInterstitialAd::~SimulatedInterstitialAd() {
    if (_state == State::Showing) AdPlaceholder::Dismiss();
}

void SimulatedInterstitialAd::Load(const AdRequest& request) {
    if (_state == State::Destroyed || _state == State::Showing) {
        Log::Warning("simulated interstitial " + _unitId + ": Load ignored while destroyed or showing");
        return;
    }
    // A new load supersedes one in flight: its notification is dropped.
    _alive = std::make_shared<SimulatedInterstitialAd*>(this);
    _state = State::Loading;
    Log::Info("simulated interstitial " + _unitId + ": loading (" + std::to_string(request.keywords.size()) +
              " keywords)");
    const bool fail = Settings::GetBool("simulatedAds.fail", false);
    SdkNotifications::PostAfter(Settings::GetNumber("simulatedAds.loadDelay", 1), [alive = Alive(), fail] {
        auto self = alive.lock();
        if (!self) return;
        SimulatedInterstitialAd& ad = **self;
        if (fail) {
            // Set before the handler runs, so that the handler already sees the ad as idle and can
            // call Load again.
            ad._state = State::Idle;
            auto handler = ad.OnAdFailedToLoad; // the handler may delete the ad
            if (handler) handler("simulated load failure (simulatedAds.fail is set)");
        } else {
            ad._state = State::Loaded;
            auto handler = ad.OnAdLoaded;
            if (handler) handler();
        }
    });
}

void SimulatedInterstitialAd::Show() {
    if (_state != State::Loaded) {
        Log::Warning("simulated interstitial " + _unitId + ": Show called with no ad loaded");
        return;
    }
    // When another ad holds the screen the state stays Loaded, so Show can be tried again without
    // a new Load.
    if (!AdPlaceholder::Open("Interstitial ad (simulated)\n" + _unitId, [alive = Alive()] {
            if (auto self = alive.lock()) (*self)->Closed();
        })) {
        Log::Warning("simulated interstitial " + _unitId + ": another ad is on screen");
        return;
    }
    _state = State::Showing;
}

void SimulatedInterstitialAd::Closed() {
    _state = State::Idle;
    SdkNotifications::Post([alive = Alive()] {
        auto self = alive.lock();
        if (!self) return;
        auto handler = (*self)->OnAdClosed;
        if (handler) handler();
    });
}

// Final: Load and Show both refuse afterwards, and resetting _alive drops notifications still
// queued.
void SimulatedInterstitialAd::Destroy() {
    if (_state == State::Showing) AdPlaceholder::Dismiss();
    _state = State::Destroyed;
    _alive.reset();
}

} // namespace eng
