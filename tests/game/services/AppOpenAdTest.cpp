/*
 * Follows app-open ads from the ad manager through the AdmobExtension facade and its client down
 * to a simulated plugin, which records its calls as text. Focus and background changes are fed
 * into the engine, and the recorded calls and log show whether they counted as a return to the
 * game. The facade outlives a single test, so its client and callbacks are put back after each
 * one. Notifications travel the other way, from the plugin to the callbacks set on the facade.
 */
#include <algorithm>

#include "ServicesFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/SimulatedAppOpenAdPlugin.h"
#include "game/services/AdManager.h"
#include "game/services/AdmobExtClientAndroid.h"
#include "game/services/AdmobExtClientDefault.h"
#include "game/services/AdmobExtension.h"

using namespace eng;
using KiteAdExt::AdmobExtension;

namespace {

// Starts on Android, where the plugin is present; a test for another platform calls Start again.
class AppOpenAdTest : public ServicesTest {
protected:
    void SetUp() override { Start("android"); }
    void TearDown() override {
        // The facade lives for the whole process: leave it as the game has it.
        AdmobExtension& ext = AdmobExtension::Instance();
        ext.SetClient(std::make_unique<KiteAdExt::AdmobExtClientAndroid>());
        // The callbacks set by the tests capture local variables by reference, so one left behind
        // would write to variables that no longer exist.
        ext.SplashCompleteCallback = nullptr;
        ext.OpenAdLoadedCallback = nullptr;
        ext.OpenAdFailedCallback = nullptr;
        ServicesTest::TearDown();
    }
    static SimulatedAppOpenAdPlugin* Plugin() {
        // Gives null if there is no plugin or it is of another type. Count dereferences the
        // result, so it is for tests that run with the simulated plugin.
        return dynamic_cast<SimulatedAppOpenAdPlugin*>(Sdk::AppOpen());
    }
    static int Count(const std::string& call) {
        const auto& calls = Plugin()->Calls();
        // Matches the whole recorded text, arguments included, so a call must be spelled as in
        // "ShowOpenAd()".
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    // The player leaves the game for the home screen and comes back.
    static void LeaveAndReturn() {
        // The order matters: the game is put in the background and runs a frame there, and the
        // background state ends before focus comes back. A focus gain without that background
        // phase does not count as a return.
        Engine::SetFocus(false);
        Engine::SetBackground(true);
        Engine::Frame();
        Engine::SetBackground(false);
        Engine::SetFocus(true);
    }
};

} // namespace

TEST_F(AppOpenAdTest, StartUpInitialisesTheFacadeAndCachesOneAd) {
    GameObject::Create("AdManager")->AddComponent<AdManager>();
    ASSERT_NE(Plugin(), nullptr);
    const auto& calls = Plugin()->Calls();
    // Asserted before indexing, so that a missing call fails the test instead of reading past the
    // end.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "Init()");
    // Initialising must come before caching, and exactly one ad is asked for, which is ready after
    // 0.6 s.
    EXPECT_EQ(calls[1], "CacheOpenAd(sim-appopen-android, 1)");
    RunFor(0.6);
    EXPECT_EQ(Plugin()->Ready(), 1);
}

TEST_F(AppOpenAdTest, AReturnFromTheBackgroundShowsAnAdAfterAFifthOfASecond) {
    GameObject::Create("AdManager")->AddComponent<AdManager>();
    RunFor(0.6);
    Log::ClearCaptured();
    LeaveAndReturn();
    // At 0.1 s the delay of 0.2 s is still running; the next step reaches 0.3 s, when the request
    // must have gone out once.
    RunFor(0.1);
    EXPECT_EQ(Count("ShowOpenAd()"), 0);
    RunFor(0.2);
    EXPECT_EQ(Count("ShowOpenAd()"), 1);
    EXPECT_TRUE(Log::Contains("从后台返回"));
}

TEST_F(AppOpenAdTest, AFocusGainThatIsNoReturnFromTheBackgroundShowsNothing) {
    GameObject::Create("AdManager")->AddComponent<AdManager>();
    Log::ClearCaptured();
    Engine::SetFocus(false); // a system dialog over the game
    Engine::Frame();
    Engine::SetFocus(true);
    RunFor(0.5);
    EXPECT_EQ(Count("ShowOpenAd()"), 0);
    EXPECT_FALSE(Log::Contains("从后台返回"));
}

TEST_F(AppOpenAdTest, TwoQuickReturnsShowTwice) {
    GameObject::Create("AdManager")->AddComponent<AdManager>();
    LeaveAndReturn();
    Engine::Frame();
    LeaveAndReturn(); // within 0.2 s of the first
    RunFor(0.5);
    // The delays run independently: a second return neither cancels nor restarts the first. No
    // load is awaited, so this counts requests to the plugin, not ads displayed.
    EXPECT_EQ(Count("ShowOpenAd()"), 2);
}

TEST_F(AppOpenAdTest, ASecondAdManagerShowsNothingOfItsOwn) {
    GameObject::Create("AdManager")->AddComponent<AdManager>();
    GameObject::Create("AdManager")->AddComponent<AdManager>();
    LeaveAndReturn();
    RunFor(0.5);
    // If the second manager also reacted to the focus gain, the count would be 2.
    EXPECT_EQ(Count("ShowOpenAd()"), 1);
}

TEST_F(AppOpenAdTest, WithTheDefaultClientEveryFocusGainCountsAndShowingDoesNothing) {
    GameObject::Create("AdManager")->AddComponent<AdManager>();
    // Swapped after the manager's start-up, so only the later calls go to the default client.
    AdmobExtension::Instance().SetClient(std::make_unique<KiteAdExt::AdmobExtClientDefault>());
    Log::ClearCaptured();
    Engine::SetFocus(false);
    Engine::SetFocus(true);
    RunFor(0.5);
    EXPECT_TRUE(Log::Contains("从后台返回"));
    EXPECT_EQ(Count("ShowOpenAd()"), 0);
    // This client reports being in the background all along, which is why a plain focus gain is
    // logged as a return.
    EXPECT_TRUE(AdmobExtension::Instance().IsInBackground());
    int splash = 0;
    AdmobExtension::Instance().ShowSplash(3); // no callback set: nothing happens
    AdmobExtension::Instance().SplashCompleteCallback = [&] { ++splash; };
    AdmobExtension::Instance().ShowSplash(3);
    // The callback runs within ShowSplash, and the earlier call without a callback leaves nothing
    // pending that would raise the count.
    EXPECT_EQ(splash, 1);
}

TEST_F(AppOpenAdTest, PluginNotificationsReachTheCallbacksWhenSet) {
    AdmobExtension& ext = AdmobExtension::Instance();
    ext.Init();
    ext.ShowOpenAd(); // none ready, no callback set: ignored
    // Gives the failure notice time to arrive while no callback is set.
    RunFor(0.1);
    int loaded = 0;
    std::string failure;
    ext.OpenAdLoadedCallback = [&] { ++loaded; };
    ext.OpenAdFailedCallback = [&](const std::string& reason) { failure = reason; };
    ext.ShowOpenAd(); // still none ready
    RunFor(0.1);
    EXPECT_EQ(failure, "no app-open ad is ready");
    // With the callbacks in place, one cached ad must give exactly one loaded notice.
    ext.CacheOpenAd("unit", 1);
    RunFor(0.6);
    EXPECT_EQ(loaded, 1);
}

TEST_F(AppOpenAdTest, OffThePhonesTheFacadeIsInert) {
    // Replaces the Android start made by SetUp. Focus gains must then neither be logged as returns
    // nor leave a state behind in the facade.
    Start("linux");
    GameObject::Create("AdManager")->AddComponent<AdManager>();
    Log::ClearCaptured();
    Engine::SetFocus(false);
    Engine::SetFocus(true);
    RunFor(0.5);
    EXPECT_FALSE(Log::Contains("从后台返回"));
    EXPECT_FALSE(AdmobExtension::Instance().IsFromBackground());
    AdmobExtension::Instance().ShowOpenAd(); // nothing to forward to
}
