#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/services/IAdmobExtClient.h"

namespace KiteAdExt {

/// The game's front for app-open ads: forwards to its client (the phone client) and relays the plugin's
/// notifications to optional callbacks. One instance, made on first use, lives until the process ends.
/// Main thread only (no lock).
class AdmobExtension {
public:
    /// The facade, created on the first call.
    static AdmobExtension& Instance();

    /// Replaces the client (tests, or a platform without the plugin). Never null: null keeps the old one.
    void SetClient(std::unique_ptr<IAdmobExtClient> newClient);
    /// The current client (owned by the facade).
    IAdmobExtClient& Client() const { return *client; }

    /// Forwarding operations: each passes its arguments to the client and returns its result.
    void Init();
    void InitSplash(const std::string& adId);
    void ShowSplash(float timeoutInSeconds);
    void CacheOpenAd(const std::string& adId, int count);
    void ShowOpenAd();
    /// The client's IsAppBackground.
    bool IsInBackground();
    void AddTestDevice(const std::string& device);
    bool IsFromBackground();

    /// Notifications from the client; each runs its callback when one is set.
    void OnSplashComplete();
    void OnSplashFailed(const std::string& reason);
    void OnOpenAdLoaded();
    void OnOpenAdFailed(const std::string& reason);
    void OnOpenAdShowed();
    void OnOpenAdComplete();

    std::function<void()> SplashCompleteCallback;
    std::function<void(const std::string& reason)> SplashFailedCallback;
    std::function<void()> OpenAdLoadedCallback;
    std::function<void(const std::string& reason)> OpenAdFailedCallback;
    std::function<void()> OpenAdShowedCallback;
    std::function<void()> OpenAdCompleteCallback;

    AdmobExtension();

private:
    std::unique_ptr<IAdmobExtClient> client;
    static inline std::unique_ptr<AdmobExtension> instance;
};

} // namespace KiteAdExt
