#pragma once
#include <memory>
#include <string>

#include "engine/sdk/InterstitialAd.h"

namespace eng {

/// The simulated kit's interstitial: loads after "simulatedAds.loadDelay" seconds of real time (1 by
/// default), or fails then when "simulatedAds.fail" is true; shows an AdPlaceholder panel whose closing
/// sends OnAdClosed.
class SimulatedInterstitialAd : public InterstitialAd {
public:
    explicit SimulatedInterstitialAd(std::string unitId);
    ~SimulatedInterstitialAd() override;

    void Load(const AdRequest& request) override;
    bool IsLoaded() const override { return _state == State::Loaded; }
    void Show() override;
    void Destroy() override;

private:
    enum class State { Idle, Loading, Loaded, Showing, Destroyed };
    // Queued notifications hold a weak reference: they are dropped once the ad is destroyed or deleted.
    std::weak_ptr<SimulatedInterstitialAd*> Alive() const { return _alive; }
    void Closed();

    std::string _unitId;
    State _state = State::Idle;
    std::shared_ptr<SimulatedInterstitialAd*> _alive;
};

} // namespace eng
