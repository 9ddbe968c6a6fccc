// The result screen over the game's real templates and armature: the result table (background, sound,
// clip by language, analytics event with the level's number), an empty screen without a message, and the
// back button's way to the garage through the start scene.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/anim/Armature.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/sdk/SimulatedAnalyticsKit.h"
#include "engine/ui/ClickListener.h"
#include "game/data/Model_LevelDataProxy.h"
#include "game/framework/AudioManager.h"
#include "game/framework/SysConst.h"
#include "game/screens/SettlementPanel.h"
#include "game/services/AdManager.h"
#include "game/startup/GameFixture.h"
#include "game/ui/UIManger.h"
#include "game/util/TransformExtension.h"

namespace {

// Boots the whole game for each result screen, since the panel reads the language, the level and
// the audio player from the running game.
class SettlementPanelTest : public GameFixture {
protected:
    /// Starts the game in `lang` on `platform` and opens the result screen of level `levelIndex` + 1.
    void Open(const std::string& lang, const std::string& platform, int levelIndex, const std::any& msg) {
        Boot(lang, platform);
        LoadStartScene();
        Frames(1);
        // A zero-based index: 0 is the first level, which the analytics event names as 1.
        AdManager::Instance()->currLevel = levelIndex;
        // Drops the sounds recorded during start-up, so what is recorded afterwards belongs to the
        // result screen.
        Plays().clear();
        UIManger::Instance()->Push(SysConst::ASSET_UI_SETTLEMENTPANEL, msg);
        panel =
            dynamic_cast<SettlementPanel*>(UIManger::Instance()->GetUI(SysConst::ASSET_UI_SETTLEMENTPANEL));
        ASSERT_NE(panel, nullptr);
    }
    // Gives null when the panel has no child of that name. Tests that use the result directly
    // count on the template having the part.
    eng::GameObject* Part(const char* name) const {
        eng::Transform* t = TransformExtension::FindRecursively(panel->transform(), name);
        return t ? t->gameObject() : nullptr;
    }
    // Null stands both for a missing part and for a part without an armature.
    eng::ArmatureComponent* Armature(const char* name) const {
        eng::GameObject* go = Part(name);
        return go ? go->GetComponent<eng::ArmatureComponent>() : nullptr;
    }
    // Reads the whole file anew at each call, so the result holds all events written so far. A
    // file that cannot be opened gives an empty string.
    static std::string Analytics() {
        std::ifstream in(eng::SimulatedAnalyticsKit::FilePath());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Names the clip the audio player currently holds, or gives an empty string when it holds
    // none.
    static std::string Music() {
        const auto& clip = AudioManager::Instance()->Source()->clip();
        return clip ? clip->name() : "";
    }

    SettlementPanel* panel = nullptr;
};

} // namespace

// ResultFor is static and works from its three arguments, so the table is checked without booting
// the game.
TEST(SettlementResultTable, PicksBackgroundSoundClipAndEventByResultLanguageAndLevel) {
    struct Case {
        bool victory, chinese;
        int level;
        const char *background, *sound, *clip, *event;
    };
    // The result picks the background and the sound, result and language together pick the clip,
    // and the event ends in the level index plus one: a defeat at index 2 gives "过关失败3".
    const Case cases[] = {
        {true, false, 0, "VectoryBackGround", "Battle_Victory", "yingwen_chengg", "过关成功1"},
        {true, true, 1, "VectoryBackGround", "Battle_Victory", "zhongwen_chengg", "过关成功2"},
        {false, false, 2, "DefaultBackGround", "Battle_Defeat", "yingwen_shibai", "过关失败3"},
        {false, true, 3, "DefaultBackGround", "Battle_Defeat", "zhongwen_shibai", "过关失败4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        SettlementPanel::Result row = SettlementPanel::ResultFor(c.victory, c.chinese, c.level);
        EXPECT_EQ(row.victory, c.victory);
        // These columns are C strings, so their characters are compared and not their addresses.
        EXPECT_STREQ(row.background, c.background);
        EXPECT_STREQ(row.sound, c.sound);
        EXPECT_STREQ(row.clip, c.clip);
        EXPECT_EQ(row.event, c.event);
    }
}

TEST_F(SettlementPanelTest, VictoryOnTheFirstLevelInEnglish) {
    Open("en_US", "android", 0, true);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_TRUE(Part("VectoryBackGround")->activeSelf());
    EXPECT_FALSE(Part("DefaultBackGround")->activeSelf());
    EXPECT_EQ(Music(), SysConst::ASSET_AUDIO_BA_VICTORY);
    EXPECT_FALSE(AudioManager::Instance()->Source()->loop());
    eng::ArmatureComponent* arm = Armature("VectoryArmature");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->CurrentClip(), "yingwen_chengg");
    EXPECT_TRUE(arm->IsPlaying());
    // The quotes are part of the search text, so the event name must match in full: level 1 would
    // not be found inside a name ending in 10.
    EXPECT_NE(Analytics().find("\"过关成功1\""), std::string::npos) << Analytics();
    // Played once: it stops at its end with the English title shown.
    int completions = 0;
    // Added while the clip is still playing, so its single end is counted. Five seconds of frames
    // are enough to reach that end and to show a second completion if the clip were looping.
    arm->AddCompleteListener([&completions](const std::string&) { ++completions; });
    Frames(60 * 5);
    EXPECT_FALSE(arm->IsPlaying());
    EXPECT_EQ(completions, 1);
}

TEST_F(SettlementPanelTest, DefeatOnTheFourthLevelInChinese) {
    Open("zh_CN", "android", 3, false);
    EXPECT_TRUE(Part("DefaultBackGround")->activeSelf());
    EXPECT_FALSE(Part("VectoryBackGround")->activeSelf());
    EXPECT_EQ(Music(), SysConst::ASSET_AUDIO_BA_DEFEAT);
    EXPECT_EQ(Armature("DefaultArmature")->CurrentClip(), "zhongwen_shibai");
    const std::string events = Analytics();
    EXPECT_NE(events.find("\"过关失败4\""), std::string::npos) << events;
    // Searches without a level number, so a victory event of any level would be found.
    EXPECT_EQ(events.find("过关成功"), std::string::npos);
}

TEST_F(SettlementPanelTest, WithoutAMessageTheScreenStaysEmpty) {
    // An empty std::any is not the same as false: false means a defeat, while the empty message
    // means no result at all.
    Open("en_US", "android", 0, {});
    EXPECT_TRUE(panel->IsShown());
    EXPECT_FALSE(Part("VectoryBackGround")->activeSelf());
    EXPECT_FALSE(Part("DefaultBackGround")->activeSelf());
    EXPECT_FALSE(Armature("VectoryArmature")->IsPlaying());
    EXPECT_FALSE(Armature("DefaultArmature")->IsPlaying());
    // The two characters shared by the victory and defeat events, so one search rules out both.
    EXPECT_EQ(Analytics().find("过关"), std::string::npos);
    // Other music may be playing, so the check is that neither result sound is, not that there is
    // silence.
    EXPECT_NE(Music(), SysConst::ASSET_AUDIO_BA_VICTORY);
    EXPECT_NE(Music(), SysConst::ASSET_AUDIO_BA_DEFEAT);
}

TEST_F(SettlementPanelTest, EachEntryShowsOnlyItsOwnBackground) {
    Open("en_US", "linux", 0, true);
    // Pushes the same screen again with a defeat. The victory background from the first entry must
    // be switched off, not just covered.
    UIManger::Instance()->Push(SysConst::ASSET_UI_SETTLEMENTPANEL, false);
    EXPECT_FALSE(Part("VectoryBackGround")->activeSelf());
    EXPECT_TRUE(Part("DefaultBackGround")->activeSelf());
}

TEST_F(SettlementPanelTest, TheBackButtonReloadsTheStartSceneAndOpensTheGarage) {
    Open("en_US", "linux", 0, true);
    eng::GameObject* back = Part("BackBtn");
    ASSERT_NE(back, nullptr);
    // Invokes the click handler directly, so no pointer position or layout is involved.
    back->GetComponent<eng::ClickListener>()->onClick.Invoke(back);
    // Off the phones there is no ad: the way back starts at once, through the loading screen.
    RunSeconds(3.1);
    // Virtual frames pass much faster than the parsing thread works. The wait comes after the
    // loader's three seconds, when the parse has begun, and before the seconds in which the
    // progress counts up.
    eng::SceneManager::WaitForWorkers();
    RunSeconds(3);
    EXPECT_EQ(eng::SceneManager::GetActiveScene()->name(), SysConst::ASSET_SCENE_START);
    BasePanel* top = UIManger::Instance()->PeekStack();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->gameObject()->name(), SysConst::ASSET_UI_ASSEMBLEPANEL);
    EXPECT_FALSE(panel->IsShown());
}

namespace {
/// Clicks the result screen's button `name`.
void Click(SettlementPanel* panel, const char* name) {
    // The lookup is asserted first, so a misspelt name fails with that name in the message.
    eng::Transform* t = TransformExtension::FindRecursively(panel->transform(), name);
    ASSERT_NE(t, nullptr) << name;
    t->gameObject()->GetComponent<eng::ClickListener>()->onClick.Invoke(t->gameObject());
}
} // namespace

TEST_F(SettlementPanelTest, AVictoryLightsTheRecordedStarsOneAfterAnotherEachWithItsSound) {
    // Each star count gets a newly booted game, so nothing recorded or lit in the previous pass
    // carries over.
    for (int stars : {1, 2, 3}) {
        SCOPED_TRACE(stars);
        Boot("en_US", "linux");
        LoadStartScene();
        Frames(1);
        Model_LevelDataProxy& levels = Model_LevelDataProxy::Instance();
        // The current level and the recorded victory must name the same index, and both must be
        // set before the push, because the screen lights the stars recorded for the current level.
        levels.CurrentLevelIndex = 1;
        levels.RecordVictory(1, stars);
        Plays().clear();
        UIManger::Instance()->Push(SysConst::ASSET_UI_SETTLEMENTPANEL, true);
        panel =
            dynamic_cast<SettlementPanel*>(UIManger::Instance()->GetUI(SysConst::ASSET_UI_SETTLEMENTPANEL));
        EXPECT_EQ(panel->LitStars(), 0);
        // Just past the first delay a single star may be lit, even when three were recorded.
        RunSeconds(SettlementPanel::kFirstStarDelay + 0.05);
        EXPECT_EQ(panel->LitStars(), 1) << "the first star lights alone";
        RunSeconds(3);
        EXPECT_EQ(panel->LitStars(), stars);
        int pings = 0;
        for (const auto& play : Plays())
            if (play.clip == SysConst::ASSET_AUDIO_BA_STAR) ++pings;
        // The recorded plays were cleared just before the push, so the star sounds counted here
        // match the stars one to one.
        EXPECT_EQ(pings, stars);
        EXPECT_TRUE(Part("NextBtn")->activeSelf());
        // A defeat afterwards lights none and offers no next level.
        UIManger::Instance()->Push(SysConst::ASSET_UI_SETTLEMENTPANEL, false);
        // Allows as long as the victory took to light its stars, so a late star would still be
        // noticed.
        RunSeconds(3);
        EXPECT_EQ(panel->LitStars(), 0);
        EXPECT_FALSE(Part("NextBtn")->activeSelf());
        EXPECT_TRUE(Part("RetryBtn")->activeSelf());
    }
}

TEST_F(SettlementPanelTest, RetryAndNextStartALevelAsTheLevelSelectionDoes) {
    struct Case {
        const char* button;
        int level;
        const char* scene;
        const char* event;
    };
    // Retry keeps the index and next adds one: from index 0, retry starts level 1 and next starts
    // level 2, each with its own scene and start event.
    const Case cases[] = {
        {"RetryBtn", 0, "FirstBattleScene", "\"开始关卡1\""},
        {"NextBtn", 0, "SecondBattleScene", "\"开始关卡2\""},
        {"RetryBtn", 3, "FourthBattleScene", "\"开始关卡4\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.scene);
        Open("en_US", "android", c.level, true);
        // Open sets the level in AdManager alone, so the level data's own index has to be set here
        // before the click.
        Model_LevelDataProxy::Instance().CurrentLevelIndex = c.level;
        Click(panel, c.button);
        Click(panel, c.button); // a second tap changes nothing
        RunSeconds(3.1);
        eng::SceneManager::WaitForWorkers();
        RunSeconds(3);
        EXPECT_EQ(eng::SceneManager::GetActiveScene()->name(), c.scene);
        BasePanel* top = UIManger::Instance()->PeekStack();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->gameObject()->name(), SysConst::ASSET_UI_BATTLEPANEL);
        const std::string events = Analytics();
        EXPECT_NE(events.find(c.event), std::string::npos) << events;
        // Two places hold the current level, and starting a level has to leave them equal.
        EXPECT_EQ(AdManager::Instance()->currLevel, Model_LevelDataProxy::Instance().CurrentLevelIndex);
    }
}

TEST_F(SettlementPanelTest, NextAfterTheLastLevelShowsTheLevelSelection) {
    Open("en_US", "linux", 3, true);
    // Index 3 is the fourth and last level, so next has no level to start and the way leads back
    // to the start scene.
    Model_LevelDataProxy::Instance().CurrentLevelIndex = 3;
    Click(panel, "NextBtn");
    RunSeconds(3.1);
    eng::SceneManager::WaitForWorkers();
    RunSeconds(3);
    EXPECT_EQ(eng::SceneManager::GetActiveScene()->name(), SysConst::ASSET_SCENE_START);
    BasePanel* top = UIManger::Instance()->PeekStack();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->gameObject()->name(), SysConst::ASSET_UI_LEVELPANEL);
}
