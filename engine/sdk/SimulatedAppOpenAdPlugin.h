#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/AppOpenAdPlugin.h"

namespace eng {

/// The app-open ad plugin of the simulated phone platforms. Every call is recorded (Calls(), and an info
/// log line). Cached ads load after "simulatedAds.loadDelay" seconds (or fail, "simulatedAds.fail");
/// a shown ad is an AdPlaceholder panel; the splash completes after the load delay once initialised.
/// Background state comes from the engine (BackgroundWatch).
class SimulatedAppOpenAdPlugin : public AppOpenAdPlugin {
public:
    SimulatedAppOpenAdPlugin();

    void Init() override;
    void InitSplash(const std::string& adId) override;
    void ShowSplash(float timeoutInSeconds) override;
    void CacheOpenAd(const std::string& adId, int count) override;
    void ShowOpenAd() override;
    bool IsAppBackground() override;
    void AddTestDevice(const std::string& device) override;
    bool IsFromBackground() override;

    /// Every call so far, in order, written like "CacheOpenAd(ca-app-pub-1/2, 1)".
    const std::vector<std::string>& Calls() const { return _calls; }
    /// Number of app-open ads loaded and ready to show.
    int Ready() const { return _ready; }

private:
    void Record(std::string call);
    void LoadMissing();
    // Queues a call of one listener notification; dropped when the plugin is gone.
    template <class Fn> void Notify(double delay, Fn fn);

    std::vector<std::string> _calls;
    std::string _splashId;
    std::string _openId;
    int _wanted = 0;
    int _ready = 0;
    int _loading = 0;
    std::shared_ptr<SimulatedAppOpenAdPlugin*> _alive;
};

} // namespace eng
