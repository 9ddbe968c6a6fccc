#pragma once
#include "game/services/IAdmobExtClient.h"

namespace KiteAdExt {

/// The phone client: forwards each operation to the app-open ad plugin of the platform (eng::Sdk::AppOpen)
/// and hands the plugin's notifications to the facade's On... operations. Off the phone platforms there is
/// no plugin: calls are ignored and the game is never reported as in or back from the background.
class AdmobExtClientAndroid : public IAdmobExtClient {
public:
    /// Starts the plugin and subscribes the facade to its notifications.
    void Init() override;
    void InitSplash(const std::string& adId) override;
    void ShowSplash(float timeoutInSeconds) override;
    void CacheOpenAd(const std::string& adId, int count) override;
    void ShowOpenAd() override;
    bool IsAppBackground() override;
    void AddTestDevice(const std::string& device) override;
    bool IsFromBackground() override;
};

} // namespace KiteAdExt
