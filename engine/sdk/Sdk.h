#pragma once

namespace eng {

class AdsKit;
class AnalyticsKit;
class AppOpenAdPlugin;

/// Where the game finds the ads, analytics and app-open kits. Only the phone platforms have them
/// (Platform::IsMobile()); on this machine they are the simulated kits. Elsewhere every accessor returns
/// null: the game does not touch the kits off the phones.
class Sdk {
public:
    /// The ads kit, or null off the phone platforms. Lives until the next Reset.
    static AdsKit* Ads();
    /// The analytics kit, or null off the phone platforms.
    static AnalyticsKit* Analytics();
    /// The app-open ad plugin, or null off the phone platforms.
    static AppOpenAdPlugin* AppOpen();
    /// Drops the kits, queued notifications, any ad on screen and the background memory; the next access
    /// creates kits for the platform of that moment. Called at engine start.
    static void Reset();
};

} // namespace eng
