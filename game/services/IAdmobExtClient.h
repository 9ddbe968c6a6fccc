#pragma once
#include <string>

namespace KiteAdExt {

/// What the app-open ad facade asks of a platform: the native plugin behind it, or nothing at all.
/// Main thread only.
class IAdmobExtClient {
public:
    virtual ~IAdmobExtClient() = default;
    /// Starts the plugin.
    virtual void Init() = 0;
    /// Prepares the splash ad of ad unit `adId`.
    virtual void InitSplash(const std::string& adId) = 0;
    /// Shows the splash ad, giving up after `timeoutInSeconds`.
    virtual void ShowSplash(float timeoutInSeconds) = 0;
    /// Keeps `count` app-open ads of `adId` loaded.
    virtual void CacheOpenAd(const std::string& adId, int count) = 0;
    /// Shows a loaded app-open ad, if the plugin has one.
    virtual void ShowOpenAd() = 0;
    /// True while the game is in the background.
    virtual bool IsAppBackground() = 0;
    /// Marks a device as a test device.
    virtual void AddTestDevice(const std::string& device) = 0;
    /// True when this focus gain is a return from the background (asked once per focus gain).
    virtual bool IsFromBackground() = 0;
};

} // namespace KiteAdExt
