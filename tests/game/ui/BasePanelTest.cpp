/*
 * Checks how a panel binds handlers to the buttons below it, how it behaves when hidden, resumed
 * or sent back, and which display settings it starts with. Before each test the Btns template is
 * written to the temporary assets folder, the start scene is loaded and the panel is pushed on the
 * stack. A test then registers handlers and either taps the window, which goes through pointer
 * input, or invokes a button's listener directly, which bypasses it. Results are read from the
 * clicks list, the listeners' handler counts and the recorded panel calls.
 */
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "RecordingPanel.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClickListener.h"
#include "game/framework/ResourceManager.h"
#include "game/util/TransformExtension.h"

namespace {
using Calls = std::vector<std::string>;

// A panel with three "Item" buttons (the second inactive, the third nested), a "BackBtn" and a "MaskBtn".
const char* kButtonsTemplate = R"({"name": "Btns", "layer": "UI",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{"type": "RecordingPanel", "Show": "FullScreen"}],
  "children": [
    {"name": "Item", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [100, 100]}},
    {"name": "Item", "active": false},
    {"name": "Row", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "children": [{"name": "Item"}, {"name": "BackBtn",
      "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [200, 200]},
      "components": [{"type": "Image"}]}]},
    {"name": "MaskBtn"}
  ]})";

class BasePanelTest : public PanelFixture {
protected:
    // The base SetUp goes first because it empties and recreates the template folder, and the
    // templates must be on disk before Push asks for them by name. The recorded calls are cleared
    // so that those of an earlier test do not show.
    void SetUp() override {
        PanelFixture::SetUp();
        PanelCalls().clear();
        WriteTemplate("Btns", kButtonsTemplate);
        WriteTemplate("A", RecordingTemplate("A", R"("Effect": "DisableOthers", "Show": "FullScreen")"));
        ui = StartScene();
        ui->Push("Btns");
        panel = ui->GetUI("Btns");
    }
    // Takes the first object of that name below the panel. The name must exist, as the search
    // result is used unchecked, and the listener is null while nothing has been registered on that
    // object.
    eng::ClickListener* ListenerOf(const std::string& name) {
        eng::GameObject* go = TransformExtension::FindRecursively(panel->transform(), name)->gameObject();
        return go->GetComponent<eng::ClickListener>();
    }
    UIManger* ui = nullptr;
    BasePanel* panel = nullptr;
    Calls clicks;
};

TEST_F(BasePanelTest, ATemplateWithoutACanvasGroupGetsOneThatStartsVisible) {
    WriteTemplate("Bare", RecordingTemplate("Bare", R"("Show": "PopScreen")"));
    // The copy is loaded straight below the canvas and never pushed, so the group cannot come from
    // the stack opening the panel.
    eng::GameObject* copy = ResourceManager::LoadUIAsset("Bare", panel->transform()->parent());
    ASSERT_NE(copy, nullptr);
    auto* group = copy->GetComponent<eng::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_TRUE(group->blocksRaycasts());
}

// Compares two sets of defaults. A panel and a bare Model_UIDataModel agree on the half mask but
// differ in IsMaskBack, Show and Effect, so a data model made on its own does not stand for a
// panel's settings.
TEST_F(BasePanelTest, TheBaseSettingsAreAHalfMaskedPopUpThatPausesTheOneBelow) {
    struct Plain : BasePanel {
        void RegisterMessage() override {}
    };
    eng::GameObject* go = eng::GameObject::Create("Plain", nullptr, true);
    auto* plain = go->AddComponent<Plain>();
    EXPECT_TRUE(plain->UIInfo.IsMaskBack);
    EXPECT_EQ(plain->UIInfo.Show, UIShowType::PopScreen);
    EXPECT_EQ(plain->UIInfo.Mask, UIMaskType::Half);
    EXPECT_EQ(plain->UIInfo.Effect, UIEffectType::PauseUpperLevel);
    Model_UIDataModel fresh;
    EXPECT_FALSE(fresh.IsMaskBack);
    EXPECT_EQ(fresh.Show, UIShowType::FullScreen);
    EXPECT_EQ(fresh.Mask, UIMaskType::Half);
    EXPECT_EQ(fresh.Effect, UIEffectType::DisableUpperLevel);
}

TEST_F(BasePanelTest, AHiddenPanelIgnoresClicksAndAResumedOneIsDrawnAboveTheMask) {
    panel->RegisterBtnEvent("BackBtn", [this](eng::GameObject* o) { clicks.push_back(o->name()); });
    Tap(1270, 10); // the top-right corner, where BackBtn sits
    EXPECT_EQ(clicks, (Calls{"BackBtn"}));
    panel->OnExit();
    // Hiding leaves the object active, so the ignored tap below cannot be explained by a
    // deactivated panel.
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    Tap(1270, 10);
    EXPECT_EQ(clicks, (Calls{"BackBtn"}));
    panel->OnResume();
    eng::Transform* canvas = panel->transform()->parent();
    // Later siblings are drawn over earlier ones, so being the canvas's last child puts the
    // resumed panel above the mask.
    EXPECT_EQ(canvas->GetChild(canvas->childCount() - 1), panel->transform());
    Tap(1270, 10);
    EXPECT_EQ(clicks, (Calls{"BackBtn", "BackBtn"}));
}

TEST_F(BasePanelTest, HandlersRunClickFirstThenTheSoundHook) {
    panel->RegisterBtnEvent(
        "BackBtn", [this](eng::GameObject* o) { clicks.push_back("click " + o->name()); },
        [this](eng::GameObject* o) { clicks.push_back("audio " + o->name()); });
    ListenerOf("BackBtn")->onClick.Invoke(ListenerOf("BackBtn")->gameObject());
    EXPECT_EQ(clicks, (Calls{"click BackBtn", "audio BackBtn"}));
}

// A registration adds two handlers even when no sound hook is passed, so the count goes from 2 to
// 4 after the second call. Nothing replaces or merges the earlier pair.
TEST_F(BasePanelTest, EachRegistrationAddsTheClickAndTheSoundHandler) {
    panel->RegisterBtnEvent("BackBtn", [](eng::GameObject*) {});
    EXPECT_EQ(ListenerOf("BackBtn")->onClick.Count(), 2u);
    eng::GameObject* back = panel->RegisterBtnEventReturn("BackBtn", [](eng::GameObject*) {});
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->name(), "BackBtn");
    // Registering again makes the handler run twice per click.
    EXPECT_EQ(ListenerOf("BackBtn")->onClick.Count(), 4u);
}

// The mask button gets one handler per registration, even when a sound hook is passed: the count
// goes from 1 to 2, where BackBtn would reach 4.
TEST_F(BasePanelTest, TheMaskButtonGetsExactlyOneHandler) {
    panel->RegisterBtnEvent("MaskBtn", [](eng::GameObject*) {});
    EXPECT_EQ(ListenerOf("MaskBtn")->onClick.Count(), 1u);
    panel->RegisterBtnEvent(
        "MaskBtn", [](eng::GameObject*) {}, [](eng::GameObject*) {});
    EXPECT_EQ(ListenerOf("MaskBtn")->onClick.Count(), 2u);
}

// All three buttons share a name, so the handler records the parent's name to tell them apart. The
// expected Btns, Btns, Row follows template order, with the inactive second button in the middle.
TEST_F(BasePanelTest, RegisterAllBindsEveryObjectOfTheNameInactiveOnesIncluded) {
    panel->RegisterAllBtnEvents("Item", [this](eng::GameObject* o) {
        clicks.push_back(o->transform()->parent()->gameObject()->name());
    });
    auto items = TransformExtension::FindRecursivelyArray(panel->transform(), "Item", true);
    ASSERT_EQ(items.size(), 3u);
    for (eng::Transform* item : items) {
        auto* listener = item->gameObject()->GetComponent<eng::ClickListener>();
        ASSERT_NE(listener, nullptr);
        EXPECT_EQ(listener->onClick.Count(), 2u);
        listener->onClick.Invoke(item->gameObject());
    }
    EXPECT_EQ(clicks, (Calls{"Btns", "Btns", "Row"}));
    // A name without a match only has to return without failing.
    panel->RegisterAllBtnEvents("Nothing", [](eng::GameObject*) {});
}

TEST_F(BasePanelTest, RegistrationBelowAGivenParentSearchesOnlyThere) {
    eng::Transform* row = TransformExtension::FindRecursively(panel->transform(), "Row");
    panel->RegisterBtnEvent(row, "Item", [](eng::GameObject*) {});
    auto items = TransformExtension::FindRecursivelyArray(panel->transform(), "Item", true);
    // The first Item of the whole panel lies outside Row and must stay without a listener; the
    // nested one, at index 2, gets the usual pair of handlers.
    EXPECT_EQ(items[0]->gameObject()->GetComponent<eng::ClickListener>(), nullptr);
    EXPECT_EQ(items[2]->gameObject()->GetComponent<eng::ClickListener>()->onClick.Count(), 2u);
}

TEST_F(BasePanelTest, AMissingButtonIsAContentErrorThatLeavesThePanelWorking) {
    EXPECT_EQ(panel->RegisterBtnEventReturn("NoSuchBtn", [](eng::GameObject*) {}), nullptr);
    EXPECT_TRUE(eng::Log::Contains("NoSuchBtn"));
    EXPECT_TRUE(panel->IsShown());
}

TEST_F(BasePanelTest, BackAndShowGoThroughThePanelStack) {
    panel->ShowUI("A", std::string("hi"));
    EXPECT_EQ(PanelCalls().back(), "A.OnEnter(hi)");
    // Two panels were opened, yet a single back leaves neither Btns nor A on the stack. A's
    // template carries the DisableOthers effect.
    panel->OnClickBack(panel->gameObject());
    EXPECT_TRUE(ui->StackPanels().empty());
}
} // namespace
