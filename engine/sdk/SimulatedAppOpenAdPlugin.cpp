/*
 * Imitates the plugin with counters and delayed notifications instead of real ads. Caching an ad
 * unit starts as many loads as are missing, each finished load adds a ready ad, and showing one
 * uses it up and opens the shared panel; closing that panel reports completion and loads a
 * replacement. Results reach the listener through the notification queue, never inside the call
 * that caused them.
 */
#include "engine/sdk/SimulatedAppOpenAdPlugin.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/sdk/AdPlaceholder.h"
#include "engine/sdk/BackgroundWatch.h"
#include "engine/sdk/SdkNotifications.h"

namespace eng {
namespace {
std::string Number(float v) {
    std::string s = std::to_string(v);
    // Trims the six decimals of std::to_string: 2.5 goes from "2.500000" to "2.5", and 5 from
    // "5.000000" through "5." to "5".
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
} // namespace

SimulatedAppOpenAdPlugin::SimulatedAppOpenAdPlugin()
    : _alive(std::make_shared<SimulatedAppOpenAdPlugin*>(this)) {}

template <class Fn> void SimulatedAppOpenAdPlugin::Notify(double delay, Fn fn) {
    // A notification that comes due after the plugin is gone finds the pointer expired and does
    // nothing.
    SdkNotifications::PostAfter(delay, [alive = std::weak_ptr<SimulatedAppOpenAdPlugin*>(_alive), fn] {
        if (auto self = alive.lock()) fn(**self);
    });
}

void SimulatedAppOpenAdPlugin::Record(std::string call) {
    Log::Info("simulated app-open plugin: " + call);
    _calls.push_back(std::move(call));
}

void SimulatedAppOpenAdPlugin::Init() {
    Record("Init()");
}

void SimulatedAppOpenAdPlugin::InitSplash(const std::string& adId) {
    Record("InitSplash(" + adId + ")");
    _splashId = adId;
}

void SimulatedAppOpenAdPlugin::ShowSplash(float timeoutInSeconds) {
    Record("ShowSplash(" + Number(timeoutInSeconds) + ")");
    if (_splashId.empty()) {
        Notify(0, [](SimulatedAppOpenAdPlugin& p) {
            // The handler is copied before the call, so it may replace the listener while it is
            // running.
            auto handler = p.Listener().OnSplashFailed;
            if (handler) handler("the splash ad was not initialised");
        });
        return;
    }
    // The timeout caps the load delay: a delay of 1 with a timeout of 5 waits one second.
    const double delay = std::min<double>(Settings::GetNumber("simulatedAds.loadDelay", 1), timeoutInSeconds);
    Notify(delay, [](SimulatedAppOpenAdPlugin& p) {
        auto handler = p.Listener().OnSplashComplete;
        if (handler) handler();
    });
}

void SimulatedAppOpenAdPlugin::CacheOpenAd(const std::string& adId, int count) {
    Record("CacheOpenAd(" + adId + ", " + std::to_string(count) + ")");
    if (adId != _openId) _ready = 0; // ads of another unit do not count
    _openId = adId;
    // A negative count becomes zero, which requests no loads.
    _wanted = std::max(0, count);
    LoadMissing();
}

void SimulatedAppOpenAdPlugin::LoadMissing() {
    const bool fail = Settings::GetBool("simulatedAds.fail", false);
    const double delay = Settings::GetNumber("simulatedAds.loadDelay", 1);
    // Loads in flight count too, so repeated calls do not request the same ad twice: with 3
    // wanted, 1 ready and 1 loading, one more load starts.
    while (_ready + _loading < _wanted) {
        ++_loading;
        Notify(delay, [fail](SimulatedAppOpenAdPlugin& p) {
            // Leaves the in-flight count on failure too, so a later call can fill the gap; the
            // failure itself starts no retry.
            --p._loading;
            if (fail) {
                auto handler = p.Listener().OnOpenAdFailed;
                if (handler) handler("simulated load failure (simulatedAds.fail is set)");
                return;
            }
            ++p._ready;
            auto handler = p.Listener().OnOpenAdLoaded;
            if (handler) handler();
        });
    }
}

void SimulatedAppOpenAdPlugin::ShowOpenAd() {
    Record("ShowOpenAd()");
    const bool opened =
        _ready > 0 && AdPlaceholder::Open("App-open ad (simulated)\n" + _openId,
                                          [alive = std::weak_ptr<SimulatedAppOpenAdPlugin*>(_alive)] {
                                              // The panel is shared and can outlast this plugin,
                                              // so its close action holds only a weak pointer.
                                              auto self = alive.lock();
                                              if (!self) return;
                                              (*self)->Notify(0, [](SimulatedAppOpenAdPlugin& p) {
                                                  auto handler = p.Listener().OnOpenAdComplete;
                                                  if (handler) handler();
                                                  p.LoadMissing();
                                              });
                                          });
    if (!opened) {
        Notify(0, [](SimulatedAppOpenAdPlugin& p) {
            auto handler = p.Listener().OnOpenAdFailed;
            if (handler) handler(p._ready > 0 ? "another ad is on screen" : "no app-open ad is ready");
        });
        return;
    }
    // Spent only once the panel has opened, so a refused show keeps the ad for the next try.
    --_ready;
    Notify(0, [](SimulatedAppOpenAdPlugin& p) {
        auto handler = p.Listener().OnOpenAdShowed;
        if (handler) handler();
    });
}

bool SimulatedAppOpenAdPlugin::IsAppBackground() {
    Record("IsAppBackground()");
    return Engine::InBackground();
}

void SimulatedAppOpenAdPlugin::AddTestDevice(const std::string& device) {
    Record("AddTestDevice(" + device + ")");
}

bool SimulatedAppOpenAdPlugin::IsFromBackground() {
    Record("IsFromBackground()");
    // Unlike IsAppBackground this read has an effect: in the foreground it clears the memory, so
    // asking again straight away gives false.
    return BackgroundWatch::TakeFromBackground();
}

} // namespace eng
