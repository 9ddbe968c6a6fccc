/*
 * Drives the simulated ad kit frame by frame on the virtual clock and checks what a game would be
 * told. Each test starts from the fixture's phone engine, gets its kit from Sdk::Ads(), and runs
 * enough frames to pass the configured delay. Seen records an interstitial's notifications, while
 * AdPlaceholder tells whether an ad covers the screen. The simulatedAds settings must be changed
 * before the load or show they are meant to affect.
 */
#include <thread>

#include "SdkTestFixture.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/sdk/AdPlaceholder.h"
#include "engine/sdk/AdsKit.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/SimulatedAdsKit.h"

using namespace eng;

namespace {

// Counts an interstitial's notifications and where they arrived.
struct Seen {
    int loaded = 0, failed = 0, closed = 0;
    std::string message;
    bool offMainThread = false;
    std::thread::id main = std::this_thread::get_id();
    // The handlers capture this, so a Seen must outlive the ad it watches; the tests declare it
    // before the ad, which is therefore destroyed first.
    void Watch(InterstitialAd& ad) {
        ad.OnAdLoaded = [this] { ++loaded, Check(); };
        ad.OnAdFailedToLoad = [this](const std::string& m) { ++failed, message = m, Check(); };
        ad.OnAdClosed = [this] { ++closed, Check(); };
    }
    // The flag is only ever or-ed, so one notification on another thread stays visible however
    // many follow on the right one.
    void Check() { offMainThread |= std::this_thread::get_id() != main; }
};

std::unique_ptr<InterstitialAd> LoadedAd(Seen& seen) {
    auto ad = Sdk::Ads()->CreateInterstitial("ca-app-pub-test/interstitial");
    seen.Watch(*ad);
    ad->Load(AdRequest{});
    // 120 frames are 2 s of virtual time, four times the 0.5 s load delay. A failing load never
    // sets IsLoaded, so it runs through all of them and the ad comes back unloaded.
    for (int i = 0; i < 120 && !ad->IsLoaded(); ++i)
        Engine::Frame();
    return ad;
}

// Presses and releases the primary pointer at a screen point (origin bottom-left).
void Tap(Vec2 screen) {
    // FeedPointer counts y from the top, so the point is flipped: y = 10 on a screen 600 high
    // becomes 590.
    const float windowY = static_cast<float>(Platform::ScreenHeight()) - screen.y;
    Input::FeedPointer(0, screen.x, windowY, true);
    Engine::Frame();
    Input::FeedPointer(0, screen.x, windowY, false);
    Engine::Frame();
}

} // namespace

TEST_F(SdkTest, KitsExistOnlyOnPhones) {
    const std::pair<const char*, bool> cases[] = {
        {"android", true}, {"ios", true}, {"linux", false}, {"windows", false}, {"macos", false}};
    for (auto [platform, phone] : cases) {
        SCOPED_TRACE(platform);
        // SetUp has already started an engine, so each round shuts the running one down before
        // starting the next; the last one is left to TearDown.
        Engine::Shutdown();
        Start(platform);
        EXPECT_EQ(Sdk::Ads() != nullptr, phone);
        EXPECT_EQ(Sdk::Analytics() != nullptr, phone);
        EXPECT_EQ(Sdk::AppOpen() != nullptr, phone);
        EXPECT_EQ(dynamic_cast<SimulatedAdsKit*>(Sdk::Ads()) != nullptr, phone);
    }
}

TEST_F(SdkTest, InitializeCompletesInAFrame) {
    int done = 0;
    Sdk::Ads()->Initialize([&] { ++done; });
    // The completion must not run inside the call itself, only with the next frame.
    EXPECT_EQ(done, 0);
    Engine::Frame();
    EXPECT_EQ(done, 1);
    Sdk::Ads()->Initialize(nullptr); // an empty completion is fine
    Engine::Frame();
}

TEST_F(SdkTest, InterstitialLoadsAfterTheDelay) {
    Seen seen;
    auto ad = Sdk::Ads()->CreateInterstitial("unit");
    seen.Watch(*ad);
    ad->Load(AdRequest{});
    EXPECT_FALSE(ad->IsLoaded());
    // 0.4 s is 24 frames and stays under the 0.5 s delay; the 12 frames further down bring the
    // total to 0.6 s and pass it.
    RunFor(0.4);
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_EQ(seen.loaded, 0);
    RunFor(0.2);
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(seen.loaded, 1);
    EXPECT_EQ(seen.failed, 0);
    EXPECT_FALSE(seen.offMainThread);
}

TEST_F(SdkTest, InterstitialFailsWhenConfigured) {
    Settings::Set("simulatedAds.fail", true);
    Seen seen;
    auto ad = LoadedAd(seen);
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_EQ(seen.failed, 1);
    EXPECT_EQ(seen.loaded, 0);
    EXPECT_NE(seen.message.find("simulated"), std::string::npos);
    ad->Show(); // nothing to show: ignored
    EXPECT_FALSE(AdPlaceholder::IsOpen());
}

TEST_F(SdkTest, ShownAdClosesByItselfInHeadlessRuns) {
    Seen seen;
    std::unique_ptr<InterstitialAd> ad = LoadedAd(seen);
    ASSERT_TRUE(ad->IsLoaded());
    // The game's closed handler destroys and drops the ad from inside the notification.
    ad->OnAdClosed = [&] {
        // This handler replaces the one set by Watch, so it has to count the closing itself.
        ++seen.closed;
        ad->Destroy();
        ad.reset();
    };
    ad->Show();
    EXPECT_TRUE(AdPlaceholder::IsOpen());
    EXPECT_FALSE(ad->IsLoaded());
    // Auto-close is set to 3 s: after 2.5 s the ad must still be open, and after 3.5 s it must be
    // gone.
    RunFor(2.5);
    EXPECT_EQ(seen.closed, 0);
    EXPECT_TRUE(AdPlaceholder::IsOpen());
    RunFor(1.0);
    EXPECT_EQ(seen.closed, 1);
    EXPECT_FALSE(AdPlaceholder::IsOpen());
    EXPECT_EQ(ad, nullptr);
}

TEST_F(SdkTest, CloseButtonClosesTheAd) {
    // With auto-close 1000 s away, only the tap can close the ad within this test.
    Settings::Set("simulatedAds.autoClose", 1000);
    Seen seen;
    auto ad = LoadedAd(seen);
    ad->Show();
    Tap({10, 10}); // elsewhere on the panel: stays
    EXPECT_TRUE(AdPlaceholder::IsOpen());
    EXPECT_EQ(seen.closed, 0);
    Tap(AdPlaceholder::CloseButton().center());
    EXPECT_FALSE(AdPlaceholder::IsOpen());
    EXPECT_EQ(seen.closed, 1);
    EXPECT_FALSE(ad->IsLoaded());
    ad->Load(AdRequest{}); // closed ads load again
    RunFor(0.6);
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_FALSE(seen.offMainThread);
}

TEST_F(SdkTest, DestroyedAdSendsNothing) {
    Seen seen;
    auto loading = Sdk::Ads()->CreateInterstitial("unit");
    seen.Watch(*loading);
    loading->Load(AdRequest{});
    loading->Destroy();
    auto deleted = Sdk::Ads()->CreateInterstitial("unit");
    seen.Watch(*deleted);
    deleted->Load(AdRequest{});
    deleted.reset();
    // One second is twice the load delay, so either ad would have reported by now if destroying or
    // deleting it had not cancelled the load.
    RunFor(1);
    EXPECT_EQ(seen.loaded, 0);

    auto shown = LoadedAd(seen);
    shown->Show();
    shown->Destroy();
    EXPECT_FALSE(AdPlaceholder::IsOpen());
    // Runs past the 3 s auto-close, which must not report a closing for an ad that was destroyed
    // while open.
    RunFor(4);
    EXPECT_EQ(seen.closed, 0);
}

TEST_F(SdkTest, BannerLoadsAfterTheDelay) {
    auto banner = Sdk::Ads()->CreateBanner("unit", AdSize::Banner, AdPosition::Bottom);
    banner->Load(AdRequest{});
    EXPECT_FALSE(banner->IsLoaded());
    RunFor(0.6);
    EXPECT_TRUE(banner->IsLoaded());
    banner->Destroy();
    EXPECT_FALSE(banner->IsLoaded());
}
