/*
 * Builds widget trees from JSON text held in the tests and compares the resulting components with
 * the fields. The first test goes from a complete panel to a real tap, which shows that references
 * between objects and the button's bindings were connected. The second feeds wrong values and
 * expects an object with defaults plus log messages. Both clear the captured log before building,
 * so the messages they check come from their own build.
 */
#include <nlohmann/json.hpp>

#include "UITestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace eng;
using uitest::UITest;

TEST_F(UITest, WidgetsLoadFromTemplateJsonAndButtonsCallTheirBindings) {
    Log::ClearCaptured();
    // The root stretches over the whole canvas, so the children's anchored positions are also
    // canvas points, as Tap takes them. References are written as object names or paths: the
    // toggle's group is the root, and the slider's fill is a child listed after the slider itself.
    // The second binding has no component, so SetActive is called on the object.
    auto node = nlohmann::json::parse(R"({
      "name": "SettingPanel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "components": [{"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": true},
                     {"type": "ToggleGroup"}],
      "children": [
        {"name": "BackBtn", "rect": {"sizeDelta": [200, 100], "anchoredPosition": [0, -300]},
         "components": [{"type": "Image", "sprite": "UICommon/BackBtn", "color": "#FF000080"},
                        {"type": "Button", "onClick": [
                           {"target": "SettingPanel", "component": "CanvasGroup", "method": "SetAlpha", "arg": 0},
                           {"target": "Title", "method": "SetActive", "arg": false}]}]},
        {"name": "Title", "rect": {"sizeDelta": [400, 80], "anchoredPosition": [0, 300]},
         "components": [{"type": "Text", "text": "设置", "fontSize": 48, "alignment": "MiddleCenter"}]},
        {"name": "OpenAudioTog", "rect": {"sizeDelta": [100, 100], "anchoredPosition": [-200, 0]},
         "components": [{"type": "Image"}, {"type": "Toggle", "isOn": true, "group": "SettingPanel"}]},
        {"name": "Volume", "rect": {"sizeDelta": [400, 40], "anchoredPosition": [0, 100]},
         "components": [{"type": "Image"},
                        {"type": "Slider", "minValue": 0, "maxValue": 100, "value": 30, "wholeNumbers": true,
                         "direction": "LeftToRight", "fillRect": "Volume/Fill"}],
         "children": [{"name": "Fill", "rect": {"sizeDelta": [0, 0]}}]},
        {"name": "Grid", "rect": {"sizeDelta": [600, 300]},
         "components": [{"type": "GridLayoutGroup", "cellSize": [184, 184], "spacing": [50, 50],
                         "startCorner": "LowerRight", "startAxis": "Vertical", "childAlignment": "MiddleLeft",
                         "constraint": "Flexible"}]}
      ]})");
    // The last argument is the name used for the source in log messages; the JSON itself comes
    // from the string above.
    GameObject* panel = ObjectBuilder::Build(node, canvasObject->transform(), "SettingPanel.json");
    ASSERT_NE(panel, nullptr);
    // A field that was refused with an error would show up here even if no check below looks at
    // it.
    EXPECT_EQ(Log::Count(LogLevel::Error), 0) << Log::Captured();

    auto* group = panel->GetComponent<CanvasGroup>();
    EXPECT_EQ(group->alpha(), 0.5f);
    GameObject* back = World::Find("SettingPanel/BackBtn");
    ASSERT_NE(back, nullptr);
    // The last two hex digits are alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(back->GetComponent<Image>()->color().a, 128.0f / 255.0f, 1e-4f);
    EXPECT_EQ(World::Find("Title")->GetComponent<Text>()->text(), "设置");
    EXPECT_EQ(World::Find("Title")->GetComponent<Text>()->alignment(), TextAnchor::MiddleCenter);
    auto* tog = World::Find("OpenAudioTog")->GetComponent<Toggle>();
    EXPECT_EQ(tog->group(), panel->GetComponent<ToggleGroup>());
    EXPECT_TRUE(tog->isOn());
    auto* slider = World::Find("Volume")->GetComponent<Slider>();
    EXPECT_EQ(slider->value(), 30.0f);
    EXPECT_EQ(slider->fillRect(), World::Find("Volume/Fill")->rectTransform());
    // The value 30 in the range 0 to 100 puts the right edge of the fill at 0.3 of its parent.
    EXPECT_EQ(slider->fillRect()->anchorMax().x, 0.3f);
    auto* grid = World::Find("Grid")->GetComponent<GridLayoutGroup>();
    EXPECT_EQ(grid->startCorner(), GridLayoutGroup::Corner::LowerRight);
    EXPECT_EQ(grid->startAxis(), GridLayoutGroup::Axis::Vertical);
    EXPECT_EQ(grid->childAlignment(), TextAnchor::MiddleLeft);
    EXPECT_EQ(grid->cellSize(), (Vec2{184, 184}));

    // The authored bindings run in order on a click.
    Tap({0, -300});
    // Alpha goes from the authored 0.5 to 0, and the second binding still runs after that.
    EXPECT_EQ(group->alpha(), 0.0f);
    // The binding has switched Title off, so the lookup passes false to find inactive objects too.
    EXPECT_FALSE(World::Find("Title", false)->activeSelf());
}

// Three kinds of wrong value are covered: an unknown enum name, a list of the wrong length and
// text where a number belongs. None of them may stop the object from being built.
TEST_F(UITest, MalformedWidgetFieldsLogAndKeepDefaults) {
    Log::ClearCaptured();
    auto node = nlohmann::json::parse(R"({
      "name": "Bad", "rect": {"sizeDelta": [100, 100]},
      "components": [{"type": "GridLayoutGroup", "startCorner": "Sideways", "padding": [1, 2]},
                     {"type": "CanvasGroup", "alpha": "opaque"}]})");
    GameObject* bad = ObjectBuilder::Build(node, canvasObject->transform(), "Bad.json");
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->GetComponent<GridLayoutGroup>()->startCorner(), GridLayoutGroup::Corner::UpperLeft);
    EXPECT_EQ(bad->GetComponent<CanvasGroup>()->alpha(), 1.0f);
    // The message has to name both the source and the field, so that an author can find the
    // mistake.
    EXPECT_TRUE(Log::Contains("Bad.json")) << Log::Captured();
    EXPECT_TRUE(Log::Contains("padding")) << Log::Captured();
}
