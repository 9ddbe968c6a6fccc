/*
 * Feeds Esc, F1, close requests and button clicks into the start scene and reads the outcome from
 * the panel stack: which panel is on top, whether the one left behind is still shown, and whether
 * the engine was asked to quit. The fixture starts the scene first and then writes small templates
 * for the HUD and three screens, so a test pushes a panel by name before it presses a key. The
 * time scale shows whether the run is paused.
 */
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/screens/EscapeKey.h"
#include "game/screens/PanelHotkey.h"
#include "game/screens/PushPanelButton.h"
#include "game/screens/QuitPanel.h"

namespace {
// A driving HUD stand-in: a full-screen panel under the HUD's name.
constexpr const char* kHud = R"({"name": "BattlePanel", "layer": "UI",
    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "components": [{"type": "CanvasGroup", "alpha": 0}, {"type": "LevelPanel"}]})";

// A full-screen stand-in under `name`, with the back button and the garage's busy mask of the real ones.
std::string Screen(const std::string& name) {
    // The name is spliced in because TopName() reports the object's name, which the tests compare
    // with the name they pushed. MaskImg starts inactive, so stepping back is open until a test
    // switches the mask on.
    return R"({"name": ")" + name + R"(", "layer": "UI",
    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "components": [{"type": "CanvasGroup", "alpha": 0}, {"type": "LevelPanel"}],
    "children": [
        {"name": "BackBtn", "layer": "UI", "rect": {"sizeDelta": [100, 100]},
         "components": [{"type": "Image"}, {"type": "BackButton"}]},
        {"name": "MaskImg", "layer": "UI", "active": false, "rect": {"sizeDelta": [0, 0]}}]})";
}

// Asks for activeInHierarchy, so a child below a hidden parent counts as not shown. A name that is
// not found also gives false.
bool Shown(BasePanel* panel, const char* name) {
    eng::Transform* t = TransformExtension::FindRecursively(panel->transform(), name);
    return t && t->gameObject()->activeInHierarchy();
}

class EscapeKeyTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        WriteTemplate("BattlePanel", kHud);
        for (const char* name : {"StartPanel", "AssemblePanel", "LevelPanel"})
            WriteTemplate(name, Screen(name));
        // The start scene's persistent canvas carries both keys.
        keys = eng::World::Find("UICanvas")->GetComponent<EscapeKey>();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // the key component.
        ASSERT_NE(keys, nullptr);
    }
    // One frame passes with the key down and one with it up, so two calls in a row are two
    // separate presses and not one long hold.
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
    // The second round pushes BattlePanel while it is still on top from the first round.
    for (const char* dialog : {"SettingPanel", "InstructionPanel"}) {
        SCOPED_TRACE(dialog);
        ui->Push("BattlePanel");
        ui->Push(dialog);
        Press("escape");
        EXPECT_EQ(TopName(), "BattlePanel");
        EXPECT_FALSE(ui->GetUI(dialog)->IsShown());
    }
}

TEST_F(EscapeKeyTest, EscClosesTheStatusOverlayAndAnEmptyStackIgnoresIt) {
    Press("escape"); // empty stack
    EXPECT_TRUE(ui->StackPanels().empty());
    ui->Push("BattlePanel");
    ui->Push("SharePanel");
    Press("escape");
    EXPECT_EQ(TopName(), "BattlePanel");
    // A size of one shows that the overlay was taken off the stack, not covered by a second
    // BattlePanel.
    EXPECT_EQ(ui->StackPanels().size(), 1u);
}

TEST_F(EscapeKeyTest, EachEscGoesOneScreenBackUpToTheQuestionToQuitTheGame) {
    // Only LevelPanel is pushed, so there is nothing below it to fall back on: the garage and the
    // start screen have to be brought up by the step itself.
    ui->Push("LevelPanel");
    Press("escape");
    EXPECT_EQ(TopName(), "AssemblePanel");
    EXPECT_FALSE(ui->GetUI("LevelPanel")->IsShown());
    Press("escape");
    EXPECT_EQ(TopName(), "StartPanel");
    EXPECT_FALSE(ui->GetUI("AssemblePanel")->IsShown());
    Press("escape");
    ASSERT_EQ(TopName(), "QuitPanel");
    auto* quit = dynamic_cast<QuitPanel*>(ui->PeekStack());
    EXPECT_TRUE(quit->AsksToQuitGame());
    // Comparing two bools with != is an exclusive or: it holds when exactly one of the two
    // language versions is visible.
    EXPECT_TRUE(Shown(quit, "ChGamePanel") != Shown(quit, "ENGamePanel")) << "one language's question";
    EXPECT_FALSE(Shown(quit, "ChPanel") || Shown(quit, "ENPanel")) << "not the question to leave a level";
    Press("escape");
    EXPECT_EQ(TopName(), "StartPanel") << "Esc on the question goes back to the start screen";
    EXPECT_FALSE(eng::Engine::QuitRequested());
    // From the start screen Esc brings the question up again, and EnterBtn then answers it.
    Press("escape");
    Click(ui->PeekStack(), "EnterBtn");
    EXPECT_TRUE(eng::Engine::QuitRequested()) << "quitting ends the program";
}

TEST_F(EscapeKeyTest, TheGarageKeepsItsScreenWhileAPartSlidesIn) {
    ui->Push("AssemblePanel");
    eng::GameObject* mask =
        TransformExtension::FindRecursively(ui->PeekStack()->transform(), "MaskImg")->gameObject();
    // With the mask active Esc must leave the stack alone; once it is inactive the same key steps
    // back again.
    mask->SetActive(true);
    Press("escape");
    EXPECT_EQ(TopName(), "AssemblePanel");
    mask->SetActive(false);
    Press("escape");
    EXPECT_EQ(TopName(), "StartPanel");
}

TEST_F(EscapeKeyTest, TheVisibleBackButtonsTakeTheSameStep) {
    ui->Push("LevelPanel");
    Click(ui->PeekStack(), "BackBtn");
    EXPECT_EQ(TopName(), "AssemblePanel");
    Click(ui->PeekStack(), "BackBtn");
    EXPECT_EQ(TopName(), "StartPanel");
}

TEST_F(EscapeKeyTest, TheWindowsCloseButtonAsksFirstAndQuitsWhenAskedAgain) {
    ui->Push("BattlePanel");
    // No frame runs between the request and the check, so the question has to be on the stack by
    // the time RequestClose returns.
    eng::Engine::RequestClose();
    ASSERT_EQ(TopName(), "QuitPanel");
    EXPECT_TRUE(dynamic_cast<QuitPanel*>(ui->PeekStack())->AsksToQuitGame());
    EXPECT_FALSE(eng::Engine::QuitRequested());
    Click(ui->PeekStack(), "CancelBtn");
    EXPECT_EQ(TopName(), "BattlePanel") << "cancelling goes on with the run";
    // The HUD's own Esc asks to leave the level; the close button turns it into the question to quit.
    Press("escape");
    EXPECT_FALSE(dynamic_cast<QuitPanel*>(ui->PeekStack())->AsksToQuitGame());
    // The quit dialog is already on top here, so the request changes what it asks. Only the next
    // request, made while the question to quit is showing, ends the program.
    eng::Engine::RequestClose();
    EXPECT_TRUE(dynamic_cast<QuitPanel*>(ui->PeekStack())->AsksToQuitGame());
    EXPECT_FALSE(eng::Engine::QuitRequested());
    eng::Engine::RequestClose();
    EXPECT_TRUE(eng::Engine::QuitRequested());
}

TEST_F(EscapeKeyTest, TheCloseButtonQuitsAtOnceWhileAScreenLoads) {
    ui->Push("StartPanel");
    ui->Push("LoadingPanel");
    eng::Engine::RequestClose();
    EXPECT_TRUE(eng::Engine::QuitRequested());
    // The loading screen stays on top, so no question was pushed over it.
    EXPECT_EQ(TopName(), "LoadingPanel");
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
    // With an empty panel name the click has nothing to push; it is expected to leave a log entry
    // naming the object, here "Gear".
    button->panelName.clear();
    eng::ClickListener::Get(gear)->onClick.Invoke(gear);
    EXPECT_NE(eng::Log::Captured().find("PushPanelButton on \"Gear\""), std::string::npos);
}
} // namespace
