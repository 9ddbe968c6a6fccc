/*
 * Checks what the ad manager decides from platform, screen shape and promotion flag, and how its
 * interstitials, banners and events behave against simulated kits. A test picks the platform with
 * Start, creates a manager, and then moves time on with RunFor, because loading and closing an ad
 * take simulated time. The results are read from the manager's public fields, the captured log,
 * the audio volume and the recorded analytics events. The manager is a shared instance, so loops
 * over several cases reset the world before the next one.
 */
#include <nlohmann/json.hpp>

#include "ServicesFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/sdk/AdPlaceholder.h"
#include "engine/sdk/Sdk.h"
#include "game/services/AdManager.h"

using namespace eng;

namespace {

// The component's start-up work is finished when AddComponent returns: tests read the screen flags
// and ad unit ids without running a frame. showRecommend keeps its default here; use
// BuildAdManager when start-up must see another value.
AdManager* MakeAdManager() {
    return GameObject::Create("AdManager")->AddComponent<AdManager>();
}

// An ad manager as the start scene authors it, with a start value of showRecommend.
AdManager* BuildAdManager(bool showRecommend) {
    // The flag has to arrive through the node, since the start-up banner request already depends
    // on it. Setting the field after AddComponent would come too late for that request.
    const nlohmann::json node = {{"name", "AdManager"},
                                 {"components", {{{"type", "AdManager"}, {"showRecommend", showRecommend}}}}};
    GameObject* go = ObjectBuilder::Build(node, nullptr, "test");
    // A failed build gives null, which the caller can assert on.
    return go ? go->GetComponent<AdManager>() : nullptr;
}

} // namespace

TEST_F(ServicesTest, ScreenShapeClassification) {
    struct Case {
        const char* what;
        // The longer lists add a safe area to width and height. In the 4:3 case it starts 40 down
        // and is 1456 high, which leaves another 40 at the far end of 1536.
        Screen screen;
        bool ipad, iphoneX;
    } cases[] = {
        {"4:3 full safe area", {2048, 1536}, true, false},
        {"3:2, exactly 1.5", {1500, 1000}, true, false},
        {"16:9", {1920, 1080}, false, false},
        {"2:1, exactly 2.0", {2160, 1080}, false, false},
        {"19.5:9", {2340, 1080}, false, true},
        {"portrait 19.5:9", {1080, 2340}, false, true},
        {"4:3 with a smaller safe area", {2048, 1536, true, 0, 40, 2048, 1456}, true, true},
        {"16:9 with a notch", {1920, 1080, true, 80, 0, 1760, 1080}, false, true},
    };
    // Both limits are covered: 1500/1000 = 1.5 still counts as a tablet, while 2160/1080 = 2.0 is
    // not yet a very tall phone, but 2340/1080 = 2.17 is. The portrait row shows that the longer
    // side is divided by the shorter. A reduced safe area sets isIphoneX whatever the ratio, so
    // one screen can have both flags.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start("linux", c.screen);
        AdManager* ads = MakeAdManager();
        EXPECT_EQ(ads->isSceneIPAD, c.ipad);
        EXPECT_EQ(ads->isIphoneX, c.iphoneX);
        // The first manager is persistent and a later one stays inert, so each case needs an empty
        // world to get a working manager.
        World::Reset();
    }
}

TEST_F(ServicesTest, InstanceIsTheFirstAndSurvivesSceneLoads) {
    Start("android");
    AdManager* first = MakeAdManager();
    AdManager* second = MakeAdManager();
    // Creation order decides which manager is shared; asking for the instance does not replace it.
    EXPECT_EQ(AdManager::Instance(), first);
    EXPECT_TRUE(first->gameObject()->persistent());
    EXPECT_NE(first->interstitial, nullptr);
    EXPECT_EQ(second->interstitial, nullptr); // the second stays inert
    EXPECT_FALSE(second->gameObject()->persistent());
}

TEST_F(ServicesTest, InstanceIsMadeWhenNoSceneHasOne) {
    Start("linux");
    AdManager* made = AdManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "AdManager");
    // The second call must find the manager made by the first instead of making another.
    EXPECT_EQ(AdManager::Instance(), made);
}

TEST_F(ServicesTest, PhoneStartUpReadsTheAdUnitsAndRequestsAnInterstitial) {
    Start("android");
    AdManager* ads = MakeAdManager();
    EXPECT_EQ(ads->interstitialID, "sim-interstitial-android");
    EXPECT_EQ(ads->bannerID, "sim-banner-android");
    EXPECT_EQ(ads->openID, "sim-appopen-android");
    ASSERT_NE(ads->interstitial, nullptr);
    // The request is made at start-up, but the ad only becomes ready as time passes; 0.6 s is
    // enough for the simulated load.
    EXPECT_FALSE(ads->interstitial->IsLoaded());
    RunFor(0.6);
    EXPECT_TRUE(ads->interstitial->IsLoaded());
}

TEST_F(ServicesTest, InterstitialWithALoadedAdRunsTheActionOnceWhenClosedWithTheSoundOff) {
    Start("android");
    AdManager* ads = MakeAdManager();
    RunFor(0.6);
    // Starting from full volume makes both the muting and the restoring visible.
    AudioListener::SetVolume(1);
    int ran = 0;
    Log::ClearCaptured();
    ads->ShowInterstitial([&] { ++ran; });
    EXPECT_TRUE(Log::Contains("showInterstitial  real"));
    EXPECT_TRUE(AdPlaceholder::IsOpen());
    // The sound goes off inside ShowInterstitial itself, before another frame runs.
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_EQ(ran, 0);
    RunFor(0.5);
    EXPECT_EQ(AudioListener::volume(), 0.0f); // still silent while the ad shows
    EXPECT_EQ(ran, 0);
    RunFor(0.7); // the simulated ad closes itself after 1 s
    EXPECT_FALSE(AdPlaceholder::IsOpen());
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    // The stored action is dropped at the close, so closing a later ad cannot run it again.
    EXPECT_EQ(ads->InterstitialComplete, nullptr);
    // The next ad is requested at the close.
    ASSERT_NE(ads->interstitial, nullptr);
    RunFor(0.6);
    EXPECT_TRUE(ads->interstitial->IsLoaded());
    // Two more seconds would be long enough for a wrongly repeated ad or action to show up in the
    // count.
    RunFor(2);
    EXPECT_EQ(ran, 1);
}

TEST_F(ServicesTest, InterstitialWithoutALoadedAdRunsTheActionAtOnceAndRequestsANewOne) {
    Start("android");
    // Set before the manager exists, because creating it already sends the first request.
    Settings::Set("simulatedAds.fail", true);
    AdManager* ads = MakeAdManager();
    Log::ClearCaptured();
    RunFor(0.6);
    EXPECT_TRUE(Log::Contains("sim-interstitial-android")); // the failure names the unit
    EXPECT_TRUE(Log::Contains("simulated load failure"));   // and carries the kit's message
    // Kept for comparing addresses only. ShowInterstitial replaces the ad, so this pointer must
    // not be dereferenced afterwards.
    const InterstitialAd* failed = ads->interstitial.get();
    int ran = 0;
    AudioListener::SetVolume(1);
    ads->ShowInterstitial([&] { ++ran; });
    // Without a loaded ad the action runs within the call, so the game never waits for an ad that
    // failed.
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(Log::Contains("showInterstitial  real"));
    EXPECT_FALSE(AdPlaceholder::IsOpen());
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_NE(ads->interstitial.get(), failed); // a new request
    RunFor(2);
    EXPECT_EQ(ran, 1);
}

TEST_F(ServicesTest, InterstitialWithoutAnActionNeverFails) {
    Start("android");
    AdManager* ads = MakeAdManager();
    // This call has neither an ad nor an action, yet it still leads to a request whose ad is
    // loaded 0.6 s later. The next call then takes the other path, where the close finds no action
    // to run.
    ads->ShowInterstitial(); // not loaded yet
    RunFor(0.6);
    ads->ShowInterstitial(); // loaded
    EXPECT_TRUE(AdPlaceholder::IsOpen());
    RunFor(1.2);
    EXPECT_FALSE(AdPlaceholder::IsOpen());
    EXPECT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(ServicesTest, InterstitialAskedForWhileOneShowsKeepsTheShownOne) {
    Start("android");
    AdManager* ads = MakeAdManager();
    RunFor(0.6);
    int first = 0, second = 0;
    ads->ShowInterstitial([&] { ++first; });
    ads->ShowInterstitial([&] { ++second; });
    // The second request finds no loaded ad, so its action runs at once. It must not overwrite the
    // stored action of the ad on screen, which is still due at the close.
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(AdPlaceholder::IsOpen());
    RunFor(1.2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(ServicesTest, OffThePhonesActionsRunAndNoKitIsTouched) {
    for (const char* platform : {"linux", "windows", "macos"}) {
        SCOPED_TRACE(platform);
        // A tablet-shaped screen with promotion on would give a banner on iOS, so the missing
        // banner below is due to the platform alone.
        Start(platform, {2048, 1536});
        AdManager* ads = BuildAdManager(true);
        int ran = 0;
        ads->ShowInterstitial([&] { ++ran; });
        ads->ShowBanner();
        ads->LogEvent("组装完成");
        // The action still runs, which lets callers use the same code on platforms without ads.
        EXPECT_EQ(ran, 1);
        EXPECT_EQ(ads->interstitial, nullptr);
        EXPECT_EQ(ads->bannerView, nullptr);
        EXPECT_TRUE(ads->interstitialID.empty());
        EXPECT_FALSE(std::filesystem::exists(SimulatedAnalyticsKit::FilePath()));
        World::Reset();
    }
}

TEST_F(ServicesTest, BannerOnlyOnTabletShapedIosWithPromotionOn) {
    struct Case {
        const char* platform;
        Screen screen;
        bool showRecommend, banner;
    } cases[] = {
        {"ios", {2048, 1536}, true, true},      {"ios", {2048, 1536}, false, false},
        {"ios", {2436, 1125}, true, false},     {"android", {2048, 1536}, true, false},
        {"android", {1920, 1080}, true, false},
    };
    // The first row meets all three conditions. The others break the promotion flag, the screen
    // shape or the platform, and losing one is enough to lose the banner.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + std::to_string(c.screen.width) + "x" +
                     std::to_string(c.screen.height) +
                     (c.showRecommend ? " promotion on" : " promotion off"));
        Start(c.platform, c.screen);
        AdManager* ads = BuildAdManager(c.showRecommend); // the start-up request
        ASSERT_NE(ads, nullptr);
        EXPECT_EQ(ads->bannerView != nullptr, c.banner);
        // Dropping the start-up banner makes the next check depend on ShowBanner alone.
        ads->bannerView.reset();
        ads->ShowBanner(); // the start screen's request
        EXPECT_EQ(ads->bannerView != nullptr, c.banner);
        if (c.banner) {
            EXPECT_EQ(ads->bannerID, "sim-banner-ios");
        }
        World::Reset();
    }
}

TEST_F(ServicesTest, EachBannerRequestMakesANewBanner) {
    Start("ios", {2048, 1536});
    AdManager* ads = BuildAdManager(true);
    // For comparison only: the next ShowBanner replaces this banner.
    const BannerAd* first = ads->bannerView.get();
    ads->ShowBanner();
    EXPECT_NE(ads->bannerView.get(), first);
    RunFor(0.6);
    EXPECT_TRUE(ads->bannerView->IsLoaded());
}

TEST_F(ServicesTest, EventsGoToAnalyticsWithTheirExactNames) {
    Start("android");
    AdManager* ads = MakeAdManager();
    Log::ClearCaptured();
    const int chosenLevelIndex = 1; // the second level
    ads->currLevel = 3;
    // Level numbers in event names count from 1 while the indices count from 0: index 1 gives
    // 开始关卡2, and currLevel 3 gives 过关成功4.
    const std::vector<std::string> names = {"组装完成", "开始关卡" + std::to_string(chosenLevelIndex + 1),
                                            "过关成功" + std::to_string(ads->currLevel + 1),
                                            "过关失败" + std::to_string(ads->currLevel + 1),
                                            "点开始页互推荐"};
    for (const std::string& name : names)
        ads->LogEvent(name);
    // The expected names are written out in full, so a change in the numbering cannot slip through
    // on both sides. Order counts too.
    EXPECT_EQ(Events(), (std::vector<std::string>{"组装完成", "开始关卡2", "过关成功4", "过关失败4",
                                                  "点开始页互推荐"}));
    EXPECT_TRUE(Log::Contains("记录事件:开始关卡2"));
}

TEST_F(ServicesTest, ScenesCanCallTheAdManagerByName) {
    Start("android");
    AdManager* ads = MakeAdManager();
    const ComponentType* type = Registry::Find("AdManager");
    ASSERT_NE(type, nullptr);
    // Scenes refer to operations by these strings, so renaming one breaks the lookup and gives
    // null here.
    const Operation* logEvent = type->FindOperation("LogEvent");
    ASSERT_NE(logEvent, nullptr);
    logEvent->call(ads, std::string("组装完成"));
    ASSERT_NE(type->FindOperation("ShowInterstitial"), nullptr);
    // An empty argument stands for a call without an action and must be accepted. The check below
    // also shows that asking for an interstitial records no analytics event.
    type->FindOperation("ShowInterstitial")->call(ads, {});
    EXPECT_EQ(Events(), std::vector<std::string>{"组装完成"});
}
