#pragma once
#include "game/services/IAdmobExtClient.h"

namespace KiteAdExt {

/// The client of platforms without the app-open plugin: nothing is shown, every focus gain counts as a
/// return from the background, and a splash completes at once.
class AdmobExtClientDefault : public IAdmobExtClient {
public:
    void Init() override {}
    void InitSplash(const std::string&) override {}
    /// Calls the facade's OnSplashComplete at once.
    void ShowSplash(float timeoutInSeconds) override;
    void CacheOpenAd(const std::string&, int) override {}
    void ShowOpenAd() override {}
    bool IsAppBackground() override { return true; }
    void AddTestDevice(const std::string&) override {}
    bool IsFromBackground() override { return true; }
};

} // namespace KiteAdExt
