/*
 * Opens the quit dialog over the start scene and checks its display settings, its two language
 * versions and both ways out of it. Opening stops game time. Cancelling sets the time scale back
 * to 1 and empties the panel stack, while confirming goes through the loading screen to a freshly
 * loaded start scene.
 */
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "engine/core/SceneManager.h"
#include "game/framework/LanguageManager.h"
#include "game/framework/SceneLoadManager.h"
#include "game/screens/QuitPanel.h"

namespace {
class QuitPanelTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        // The language flag is static and outlives a test, so its value is kept here and put back
        // in TearDown.
        _chinese = LanguageManager::isChineseVersion;
    }
    void TearDown() override {
        LanguageManager::isChineseVersion = _chinese;
        // A confirmed quit parses a scene on a background thread, which has to finish before the
        // fixture takes the world down.
        eng::SceneManager::WaitForWorkers();
        DialogFixture::TearDown();
    }
    bool _chinese = false;
};

TEST_F(QuitPanelTest, TheDisplaySettingsKeepTheMaskFromClosingTheDialog) {
    auto* panel = Open<QuitPanel>("QuitPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->UIInfo.IsMaskBack);
    EXPECT_EQ(panel->UIInfo.Effect, UIEffectType::PauseUpperLevel);
    EXPECT_EQ(panel->UIInfo.Show, UIShowType::PopScreen);
    EXPECT_EQ(panel->UIInfo.Mask, UIMaskType::Half);
}

TEST_F(QuitPanelTest, OnlyTheVersionOfTheGamesLanguageIsShownEachTimeItOpens) {
    // The order true, false, true switches the language both ways, so a version left visible by
    // the previous opening would show up.
    for (bool chinese : {true, false, true}) {
        SCOPED_TRACE(chinese);
        LanguageManager::isChineseVersion = chinese;
        auto* panel = Open<QuitPanel>("QuitPanel");
        EXPECT_EQ(panel->chObj()->activeSelf(), chinese);
        EXPECT_EQ(panel->enObj()->activeSelf(), !chinese);
        Click(panel, "CancelBtn");
        EXPECT_FALSE(panel->IsShown());
    }
}

TEST_F(QuitPanelTest, CancellingResumesTimeAndThePanelBelow) {
    bool fired = false;
    // A probe for game time: due after 0.5 s, it must not fire during two seconds with the dialog
    // open, and must fire within 0.55 s after cancelling.
    ui->Invoke([&] { fired = true; }, 0.5f);
    auto* panel = Open<QuitPanel>("QuitPanel");
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    RunSeconds(2);
    EXPECT_FALSE(fired);
    // Both versions' cancel buttons are bound, the hidden one too.
    for (eng::Transform* cancel :
         TransformExtension::FindRecursivelyArray(panel->transform(), "CancelBtn", true)) {
        // Each cancel closes the dialog, so it is pushed again before the next button is tried.
        ui->Push("QuitPanel");
        eng::ClickListener::Get(cancel->gameObject())->onClick.Invoke(cancel->gameObject());
        EXPECT_EQ(eng::Time::timeScale(), 1.0f);
        EXPECT_TRUE(ui->StackPanels().empty());
    }
    RunSeconds(0.55);
    EXPECT_TRUE(fired);
}

TEST_F(QuitPanelTest, ConfirmingLoadsTheStartSceneAndOpensTheAssemblyScreenWithTimeRunning) {
    // Stand-in for the assembly screen: a full-screen panel that closes every other one when pushed.
    WriteTemplate("AssemblePanel", R"({"name": "AssemblePanel", "layer": "UI",
        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [{"type": "CanvasGroup", "alpha": 0}, {"type": "LevelPanel"}]})");
    eng::GameObject* root = eng::World::Find("GameRoot");
    // The loader sits on this object and replaces the scene itself, so the object has to survive
    // the change to finish the load and open the next screen.
    eng::GameObject::DontDestroyOnLoad(root);
    root->AddComponent<SceneLoadManager>();
    LanguageManager::isChineseVersion = false;
    auto* panel = Open<QuitPanel>("QuitPanel");
    Click(panel, "EnterBtn"); // the English version's
    RunSeconds(1);
    EXPECT_EQ(TopName(), "LoadingPanel");
    EXPECT_EQ(eng::Time::timeScale(), 0.0f); // the load runs on real time
    // The background parse of the scene finishes within a frame, as a small scene does at 60 frames a second.
    RunSeconds(2.1);
    // 3.1 s have passed since the click, just beyond the loader's three-second wait, so the parse
    // has started and can be waited for.
    eng::SceneManager::WaitForWorkers();
    RunSeconds(3);
    EXPECT_NE(eng::Log::Captured().find("scene \"StartScene\" loaded"), std::string::npos);
    EXPECT_EQ(TopName(), "AssemblePanel");
    EXPECT_EQ(ui->StackPanels().size(), 1u);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}
} // namespace
