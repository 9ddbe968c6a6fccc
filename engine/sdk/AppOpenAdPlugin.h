#pragma once
#include <functional>
#include <string>

namespace eng {

/// The notifications of the app-open ad plugin; each may be left empty. They arrive on the main thread at
/// the start of a frame.
struct AppOpenAdListener {
    std::function<void()> OnSplashComplete;
    std::function<void(const std::string& reason)> OnSplashFailed;
    std::function<void()> OnOpenAdLoaded;
    std::function<void(const std::string& reason)> OnOpenAdFailed;
    std::function<void()> OnOpenAdShowed;
    std::function<void()> OnOpenAdComplete;
};

/// The native app-open ad plugin of the phone platforms: a splash ad at launch and full-screen ads shown
/// when the player returns to the game. Reached through Sdk::AppOpen().
class AppOpenAdPlugin {
public:
    virtual ~AppOpenAdPlugin() = default;

    /// Starts the plugin.
    virtual void Init() = 0;
    /// Prepares the splash ad of ad unit `adId`.
    virtual void InitSplash(const std::string& adId) = 0;
    /// Shows the splash ad, giving up after `timeoutInSeconds`; ends with OnSplashComplete or OnSplashFailed.
    virtual void ShowSplash(float timeoutInSeconds) = 0;
    /// Keeps `count` app-open ads of `adId` loaded, loading again after each show.
    virtual void CacheOpenAd(const std::string& adId, int count) = 0;
    /// Shows a loaded app-open ad (OnOpenAdShowed, then OnOpenAdComplete), or OnOpenAdFailed when none is.
    virtual void ShowOpenAd() = 0;
    /// True while the game is in the background.
    virtual bool IsAppBackground() = 0;
    /// Marks a device as a test device (test ads only).
    virtual void AddTestDevice(const std::string& device) = 0;
    /// True when the game has been in the background since this was last asked: ask it once on each
    /// focus gain to tell a return from the background from, say, a closed system dialog.
    virtual bool IsFromBackground() = 0;

    /// Sets the receiver of the notifications (replaces the previous one).
    void SetListener(AppOpenAdListener listener) { _listener = std::move(listener); }

protected:
    const AppOpenAdListener& Listener() const { return _listener; }

private:
    AppOpenAdListener _listener;
};

} // namespace eng
