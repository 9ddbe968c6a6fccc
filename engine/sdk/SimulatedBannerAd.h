#pragma once
#include <memory>
#include <string>

#include "engine/sdk/BannerAd.h"

namespace eng {

/// The simulated kit's banner: after the load delay (or a failure, see SimulatedInterstitialAd) it draws a
/// labelled strip of the standard banner size at its place on the screen until destroyed.
class SimulatedBannerAd : public BannerAd {
public:
    SimulatedBannerAd(std::string unitId, AdSize size, AdPosition position);
    ~SimulatedBannerAd() override;

    void Load(const AdRequest& request) override;
    bool IsLoaded() const override { return _loaded; }
    void Destroy() override;

private:
    void Draw() const;

    std::string _unitId;
    AdPosition _position;
    bool _loaded = false;
    bool _destroyed = false;
    int _drawPass = -1;
    std::shared_ptr<SimulatedBannerAd*> _alive;
};

} // namespace eng
