// The start screen as start-up opens it: the start button's two hidden seconds, the opening animation of
// the device language, the promotion block by platform, and the start button's way into the transition.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/anim/Armature.h"
#include "engine/ui/ClickListener.h"
#include "game/framework/SysConst.h"
#include "game/screens/StartPanel.h"
#include "game/services/AdManager.h"
#include "game/startup/GameFixture.h"
#include "game/ui/UIManger.h"

namespace {

// Opens the start screen the way start-up does, so the language and platform given to Boot decide
// what the panel shows. Several tests boot more than once and reset the world after each pass.
class StartPanelTest : public GameFixture {
protected:
    /// Boots the game and runs its first frame; the start screen is open.
    StartPanel* Open(const std::string& lang = "zh_CN", const std::string& platform = "linux") {
        Boot(lang, platform);
        LoadStartScene();
        Frames(1);
        auto* panel = dynamic_cast<StartPanel*>(UIManger::Instance()->GetUI(SysConst::ASSET_UI_STARTPANEL));
        // A fatal assertion cannot be used in a function that returns a value, so the callers
        // check the pointer again before using it.
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    static void Click(eng::GameObject* button) {
        button->GetComponent<eng::ClickListener>()->onClick.Invoke(button);
    }
    static std::string TopPanel() {
        // An empty stack gives an empty name, so a comparison fails cleanly instead of following a
        // null pointer.
        BasePanel* top = UIManger::Instance()->PeekStack();
        return top ? top->gameObject()->name() : "";
    }
};

} // namespace

TEST_F(StartPanelTest, TheStartButtonStaysHiddenForTwoSecondsOfGameTime) {
    StartPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->StartBtn(), nullptr);
    EXPECT_EQ(panel->StartBtn()->name(), "StartBtn");
    EXPECT_TRUE(panel->IsShown());
    EXPECT_FALSE(panel->StartBtn()->activeInHierarchy());
    // 1.9 s and then 2.1 s lie on either side of the two-second mark.
    RunSeconds(1.9);
    EXPECT_FALSE(panel->StartBtn()->activeInHierarchy());
    RunSeconds(0.2);
    EXPECT_TRUE(panel->StartBtn()->activeInHierarchy());
}

TEST_F(StartPanelTest, TheOpeningAnimationFollowsTheDeviceLanguage) {
    struct Case {
        const char* lang;
        const std::string& intro;
        const std::string& loop;
    };
    // zh_TW gets the Chinese animations as zh_CN does, and fr_FR, which is neither Chinese nor
    // English, gets the English ones.
    for (const Case& c : {Case{"zh_CN", StartPanel::kChIntro, StartPanel::kChLoop},
                          Case{"zh_TW", StartPanel::kChIntro, StartPanel::kChLoop},
                          Case{"en_US", StartPanel::kEnIntro, StartPanel::kEnLoop},
                          Case{"fr_FR", StartPanel::kEnIntro, StartPanel::kEnLoop}}) {
        SCOPED_TRACE(c.lang);
        StartPanel* panel = Open(c.lang);
        ASSERT_NE(panel, nullptr);
        eng::ArmatureComponent* arm = panel->SelfArm();
        ASSERT_NE(arm, nullptr);
        EXPECT_EQ(arm->gameObject()->name(), "StartArmature");
        Frames(1); // the panel's own first frame
        EXPECT_EQ(arm->CurrentClip(), c.intro);
        EXPECT_TRUE(arm->IsPlaying());
        // Three seconds are enough for the opening animation to end and the looping one to take
        // its place.
        RunSeconds(3);
        EXPECT_EQ(arm->CurrentClip(), c.loop);
        RunSeconds(10);
        EXPECT_EQ(arm->CurrentClip(), c.loop) << "the second animation loops without end";
        EXPECT_TRUE(arm->IsPlaying());
        // Background work has to finish before the world it belongs to is reset for the next
        // language.
        eng::SceneManager::WaitForWorkers();
        eng::World::Reset();
    }
}

TEST_F(StartPanelTest, OnAndroidThePromotionBlockIsHiddenAndNothingIsAsked) {
    struct Case {
        const char* platform;
        bool shown;
    };
    for (const Case& c : {Case{"android", false}, Case{"linux", true}, Case{"ios", true}}) {
        SCOPED_TRACE(c.platform);
        StartPanel* panel = Open("zh_CN", c.platform);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->recommend, nullptr);
        Frames(1);
        // No promotion server answers in tests: a request ends unusable and leaves the block as shown.
        // The refusal comes back from the web worker in wall-clock time.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Frames pass in virtual time but the answer comes in real time, so the loop keeps running
        // frames until the log names the request, for five real seconds at most. Where the block
        // is hidden no request is expected, and the loop is skipped.
        while (c.shown && !eng::Log::Contains("ads/conf") && std::chrono::steady_clock::now() < giveUp)
            Frames(1);
        RunSeconds(0.5);
        EXPECT_EQ(panel->recommend->activeSelf(), c.shown);
        // The same flag gives both expectations: where the block is shown a request is logged, and
        // on Android neither happens.
        EXPECT_EQ(eng::Log::Contains("/ads/conf?game=tiangouqiaolian"), c.shown);
        EXPECT_FALSE(AdManager::Instance()->showRecommend);
        eng::World::Reset();
    }
}

TEST_F(StartPanelTest, TheStartButtonOffersAnAdOnlyWithPromotionOnThenRunsTheTransition) {
    for (bool promotion : {false, true}) {
        SCOPED_TRACE(promotion);
        StartPanel* panel = Open("zh_CN", "android");
        ASSERT_NE(panel, nullptr);
        RunSeconds(2.1); // the button shows; the simulated interstitial has loaded by now
        AdManager* ads = AdManager::Instance();
        // Set by hand after start-up, because no server answers here to switch promotion on.
        ads->showRecommend = promotion;
        // Start-up output is dropped, so the text looked for next can only come from the click or
        // later.
        eng::Log::ClearCaptured();
        Click(panel->StartBtn());
        EXPECT_TRUE(eng::Log::Contains("开始游戏"));
        // With promotion off the click must show no ad. In both cases the transition goes on to
        // the loading screen one frame later.
        EXPECT_EQ(ads->InterstitialShowing(), promotion);
        EXPECT_FALSE(panel->SelfArm()->IsPlaying());
        Frames(1);
        EXPECT_EQ(TopPanel(), SysConst::ASSET_UI_LOADINGPANEL);
        RunSeconds(5.1);
        EXPECT_EQ(TopPanel(), SysConst::ASSET_UI_ASSEMBLEPANEL);
        EXPECT_FALSE(panel->IsShown()) << "the assembly screen closes every other panel";
        eng::World::Reset();
    }
}

TEST_F(StartPanelTest, TheStartButtonAsksForABannerOnlyWithPromotionOn) {
    for (bool promotion : {false, true}) {
        SCOPED_TRACE(promotion);
        // A tablet-shaped iPhone-platform screen, the one place a banner may show.
        StartPanel* panel = Open("zh_CN", "ios");
        ASSERT_NE(panel, nullptr);
        RunSeconds(2.1);
        AdManager* ads = AdManager::Instance();
        // Set by hand, as the device shape would otherwise decide it, so promotion is the only
        // thing that differs between the two passes.
        ads->isSceneIPAD = true;
        ads->showRecommend = promotion;
        // Removes any banner made earlier, so one found after the click was created by the click.
        ads->bannerView.reset();
        Click(panel->StartBtn());
        EXPECT_EQ(ads->bannerView != nullptr, promotion);
        // Clears the world so that the next pass starts from a new boot with its own AdManager
        // state.
        eng::World::Reset();
    }
}
