#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "engine/input/Input.h"
#include "game/screens/EscapeKey.h"
#include "game/screens/PanelHotkey.h"
#include "game/screens/PushPanelButton.h"

namespace {
// A driving HUD stand-in: a full-screen panel under the HUD's name.
constexpr const char* kHud = R"({"name": "BattlePanel", "layer": "UI",
    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "components": [{"type": "CanvasGroup", "alpha": 0}, {"type": "LevelPanel"}]})";

class EscapeKeyTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        WriteTemplate("BattlePanel", kHud);
        // The start scene's persistent canvas carries both keys.
        keys = eng::World::Find("UICanvas")->GetComponent<EscapeKey>();
        ASSERT_NE(keys, nullptr);
    }
    static void Press(const std::string& key) {
        eng::Input::FeedKey(key, true);
        Frames(1);
        eng::Input::FeedKey(key, false);
        Frames(1);
    }
    EscapeKey* keys = nullptr;
};

TEST_F(EscapeKeyTest, WhileDrivingEscOpensTheQuitDialogAndASecondEscClosesIt) {
    ui->Push("BattlePanel");
    Press("escape");
    EXPECT_EQ(TopName(), "QuitPanel");
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    Press("escape");
    EXPECT_EQ(TopName(), "BattlePanel");
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST_F(EscapeKeyTest, EscClosesTheSettingsAndTheInstructions) {
    for (const char* dialog : {"SettingPanel", "InstructionPanel"}) {
        SCOPED_TRACE(dialog);
        ui->Push("BattlePanel");
        ui->Push(dialog);
        Press("escape");
        EXPECT_EQ(TopName(), "BattlePanel");
        EXPECT_FALSE(ui->GetUI(dialog)->IsShown());
    }
}

TEST_F(EscapeKeyTest, OtherScreensIgnoreEsc) {
    Press("escape"); // empty stack
    EXPECT_TRUE(ui->StackPanels().empty());
    ui->Push("BattlePanel");
    ui->Push("SharePanel");
    Press("escape");
    EXPECT_EQ(TopName(), "SharePanel");
    EXPECT_EQ(ui->StackPanels().size(), 2u);
}

TEST_F(EscapeKeyTest, AHotkeyShowsAndHidesTheOverlay) {
    auto* hotkey = eng::World::Find("UICanvas")->GetComponent<PanelHotkey>();
    ASSERT_NE(hotkey, nullptr);
    EXPECT_EQ(hotkey->key, "f1");
    EXPECT_EQ(hotkey->panelName, "SharePanel");
    ui->Push("BattlePanel");
    Press("f1");
    EXPECT_EQ(TopName(), "SharePanel");
    Press("f1");
    EXPECT_EQ(TopName(), "BattlePanel");
    EXPECT_FALSE(ui->GetUI("SharePanel")->IsShown());
}

TEST_F(EscapeKeyTest, APanelButtonPushesItsPanelWhenClicked) {
    eng::GameObject* gear = eng::GameObject::Create("Gear", nullptr, true);
    auto* button = gear->AddComponent<PushPanelButton>();
    button->panelName = "SettingPanel";
    eng::ClickListener::Get(gear)->onClick.Invoke(gear);
    EXPECT_EQ(TopName(), "SettingPanel");
    button->panelName.clear();
    eng::ClickListener::Get(gear)->onClick.Invoke(gear);
    EXPECT_NE(eng::Log::Captured().find("PushPanelButton on \"Gear\""), std::string::npos);
}
} // namespace
