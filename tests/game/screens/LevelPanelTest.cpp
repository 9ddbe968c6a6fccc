// Level selection: each level button's analytics event, level index and scene, the driving HUD after the
// load, the selection sound, and a button outside the four levels.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/audio/AudioBackend.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/SceneManager.h"
#include "engine/sdk/SimulatedAnalyticsKit.h"
#include "engine/ui/ClickListener.h"
#include "game/framework/SysConst.h"
#include "game/screens/LevelPanel.h"
#include "game/services/AdManager.h"
#include "game/startup/GameFixture.h"
#include "game/ui/UIManger.h"
#include "game/util/TransformExtension.h"

namespace {

// Stands in for the driving HUD: full screen, closes every other panel.
class BattleProbePanel : public BasePanel {
public:
    void InitUIData() override {
        UIInfo.IsMaskBack = false;
        UIInfo.Show = UIShowType::FullScreen;
        UIInfo.Mask = UIMaskType::NoEffect;
        UIInfo.Effect = UIEffectType::DisableOthers;
    }
    void RegisterMessage() override {}
};

// Boots the game with tiny level scenes and a probe HUD, then opens the level selection. Each
// scene holds just a LevelMarker object, whose presence shows that a level was loaded.
class LevelPanelTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        for (const char* scene :
             {"FirstBattleScene", "SecondBattleScene", "ThirdBattleScene", "FourthBattleScene"})
            WriteAsset(std::string("Scenes/") + scene + ".json",
                       std::string(R"({"name": ")") + scene + R"(", "objects": [{"name": "LevelMarker"}]})");
        WriteAsset("Resources/ShareScene/UIPrefab/BattlePanel.json",
                   R"({"name": "BattlePanel", "layer": "UI",
                       "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                       "components": [{"type": "BattleProbePanel"}]})");
        // The phone platform: the simulated analytics kit records the events.
        Boot("zh_CN", "android");
        LoadStartScene();
        Frames(1);
        UIManger::Instance()->Push(SysConst::ASSET_UI_LEVELPANEL);
        panel = dynamic_cast<LevelPanel*>(UIManger::Instance()->GetUI(SysConst::ASSET_UI_LEVELPANEL));
        ASSERT_NE(panel, nullptr);
        Frames(1);
        // Drops the sounds of start-up and of opening the panel, so that the tests count their own
        // clicks.
        Plays().clear();
    }

    /// The level button below the element `level`.
    eng::GameObject* Button(const std::string& level) const {
        // The buttons share the name LevelSelectBtn, so the level's element is found first and the
        // search for the button stays below it.
        eng::Transform* parent = TransformExtension::FindRecursively(panel->transform(), level);
        if (!parent) return nullptr;
        eng::Transform* button = TransformExtension::FindRecursively(parent, "LevelSelectBtn");
        return button ? button->gameObject() : nullptr;
    }
    // Uses the listener the button already carries, so the click runs the handlers the panel
    // attached.
    static void Click(eng::GameObject* button) {
        button->GetComponent<eng::ClickListener>()->onClick.Invoke(button);
    }
    // Reads the whole event file; one that cannot be opened gives an empty string.
    static std::string Analytics() {
        std::ifstream in(eng::SimulatedAnalyticsKit::FilePath());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static int SelectSounds() {
        int n = 0;
        // The condition adds 1 or 0, so only one-shot plays of the selection clip count.
        for (const auto& p : Plays())
            n += p.oneShot && p.clip == SysConst::ASSET_AUDIO_BA_SELECTLEVEL;
        return n;
    }
    static std::string TopPanel() {
        BasePanel* top = UIManger::Instance()->PeekStack();
        return top ? top->gameObject()->name() : "";
    }

    LevelPanel* panel = nullptr;
};

} // namespace

// Lets the template's "BattleProbePanel" entry be turned into the class above.
DG_REGISTER_COMPONENT(BattleProbePanel);

TEST_F(LevelPanelTest, ALevelButtonSendsItsEventSetsTheLevelAndLoadsItsSceneThenTheHud) {
    struct Case {
        const char* level;
        int index;
        const char* event;
        const char* scene;
    };
    const Case cases[] = {{"Level00", 0, "开始关卡1", "FirstBattleScene"},
                          {"Level01", 1, "开始关卡2", "SecondBattleScene"},
                          {"Level02", 2, "开始关卡3", "ThirdBattleScene"},
                          {"Level03", 3, "开始关卡4", "FourthBattleScene"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // After the first round the HUD is on top and has closed the other panels, so the level
        // selection has to be opened again.
        UIManger::Instance()->Push(SysConst::ASSET_UI_LEVELPANEL);
        eng::GameObject* button = Button(c.level);
        ASSERT_NE(button, nullptr);
        Plays().clear();
        Click(button);
        // The quotes are part of the search, so the event's full name has to match and not just
        // its beginning.
        EXPECT_NE(Analytics().find(std::string("\"") + c.event + "\""), std::string::npos);
        EXPECT_EQ(AdManager::Instance()->currLevel, c.index);
        EXPECT_EQ(SelectSounds(), 1);
        // The loader's three seconds, then its hundred steps once the background parse (wall-clock time)
        // is done, then the activation.
        RunSeconds(3.1);
        eng::SceneManager::WaitForWorkers();
        RunSeconds(3);
        EXPECT_EQ(eng::SceneManager::GetActiveScene()->name(), c.scene);
        EXPECT_NE(eng::World::Find("LevelMarker"), nullptr);
        EXPECT_EQ(TopPanel(), "BattlePanel");
    }
}

// Notes the level chosen at the moment a sound starts.
class LevelAtSoundBackend : public eng::RecordingAudioBackend {
public:
    // The level is noted before the call is passed on to the recorder, so it is the value at the
    // moment the sound was requested.
    int Play(const std::shared_ptr<const eng::AudioClip>& clip, const eng::VoiceStart& start) override {
        levelAtSound = AdManager::Instance()->currLevel;
        return RecordingAudioBackend::Play(clip, start);
    }
    // Neither a level index nor the -1 the test presets, so a sound that never started can be told
    // from one that came too early.
    int levelAtSound = -100;
};

TEST_F(LevelPanelTest, EveryLevelButtonMakesTheChoiceThenPlaysItsSound) {
    for (const char* level : {"Level00", "Level01", "Level02", "Level03"}) {
        SCOPED_TRACE(level);
        eng::GameObject* button = Button(level);
        ASSERT_NE(button, nullptr);
        // Two handlers are expected on a button, and their order matters: the choice first, then
        // the sound.
        EXPECT_EQ(button->GetComponent<eng::ClickListener>()->onClick.Count(), 2u);
        auto backend = std::make_unique<LevelAtSoundBackend>();
        // The raw pointer is taken before the move, which leaves `backend` empty. Audio owns the
        // object from then on, and the pointer is used only within this round.
        LevelAtSoundBackend* probe = backend.get();
        eng::Audio::SetBackend(std::move(backend));
        // Clears the previous round's level, so that a stale value cannot pass for the new choice.
        AdManager::Instance()->currLevel = -1;
        Click(button);
        EXPECT_EQ(SelectSounds(), 1);
        // The last character of the name gives the index: "Level02"[6] is '2', and '2' - '0' is 2.
        EXPECT_EQ(probe->levelAtSound, level[6] - '0') << "the sound came before the choice";
        // The click started a scene load, so its background work is finished before the next round
        // clicks again.
        eng::SceneManager::WaitForWorkers();
    }
}

TEST_F(LevelPanelTest, AButtonOutsideTheFourLevelsLoadsNothing) {
    eng::GameObject* button = Button("Level02");
    ASSERT_NE(button, nullptr);
    // The panel goes by the name of the button's parent at the time of the click. "Level07" gives
    // index 7 and, counted from one, the event for level 8, but no scene.
    button->ParentObject()->SetName("Level07");
    Click(button);
    EXPECT_NE(Analytics().find("\"开始关卡8\""), std::string::npos);
    EXPECT_EQ(AdManager::Instance()->currLevel, 7);
    // Longer than the loader's three seconds, so a load started by mistake would have time to
    // show.
    RunSeconds(5);
    EXPECT_EQ(eng::SceneManager::GetActiveScene()->name(), "StartScene");
    EXPECT_EQ(TopPanel(), SysConst::ASSET_UI_LEVELPANEL);
    EXPECT_TRUE(panel->IsShown());
}

TEST(LevelPanelScenes, OnlyTheFourLevelNamesHaveScenes) {
    EXPECT_EQ(LevelPanel::SceneForLevel("Level00"), "FirstBattleScene");
    EXPECT_EQ(LevelPanel::SceneForLevel("Level03"), "FourthBattleScene");
    // One past the last level, wrong case, a digit short, and empty: the name has to match
    // exactly, otherwise the result holds no scene.
    for (const char* other : {"Level04", "level00", "Level0", ""})
        EXPECT_FALSE(LevelPanel::SceneForLevel(other).has_value()) << other;
}
