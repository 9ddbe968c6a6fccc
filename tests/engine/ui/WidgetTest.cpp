/*
 * Drives toggles and sliders both through their setters and through pointer steps, and records
 * what their listeners hear. Listeners are added after the initial setup, so the recorded lists
 * hold just the changes under test. Pointer positions are canvas points, and each step runs a
 * frame, so a result can be read straight after it.
 */
#include "UITestSupport.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace eng;
using uitest::UITest;

namespace {
// Adds to the canvas fixture a toggle made of a 100x100 box with a smaller check mark in it.
struct ToggleFixture : UITest {
    Toggle* MakeToggle(const std::string& name, Vec2 at, ToggleGroup* group) {
        GameObject* go = Box(name, at, {100, 100});
        GameObject* check = Box(name + "Check", {0, 0}, {50, 50}, go);
        // The mark covers the middle of the box, where the tests tap. Taking it out of the hit
        // test leaves the tap to the box's own image.
        check->GetComponent<Image>()->SetRaycastTarget(false);
        auto* t = go->AddComponent<Toggle>();
        t->SetGraphic(check->GetComponent<Image>());
        t->SetGroup(group);
        return t;
    }
};
} // namespace

TEST_F(ToggleFixture, ExclusiveGroupKeepsOneToggleOn) {
    auto* group = canvasObject->AddComponent<ToggleGroup>();
    Toggle* open = MakeToggle("OpenAudioTog", {-200, 0}, group);
    Toggle* close = MakeToggle("CloseAudioTog", {200, 0}, group);
    open->SetIsOn(true);
    close->SetIsOn(false);
    EXPECT_TRUE(open->isOn());
    EXPECT_FALSE(close->isOn());
    EXPECT_EQ(close->graphic()->toggleAlpha(), 0.0f);

    std::vector<bool> heard;
    close->onValueChanged.AddListener([&](bool v) { heard.push_back(v); });
    Tap({200, 0}); // close on -> open off
    EXPECT_TRUE(close->isOn());
    EXPECT_FALSE(open->isOn());
    EXPECT_EQ(open->graphic()->toggleAlpha(), 0.0f);
    Tap({200, 0}); // clicking the one that is on changes nothing
    EXPECT_TRUE(close->isOn());
    Tap({-200, 0}); // open on -> close off
    EXPECT_TRUE(open->isOn());
    EXPECT_FALSE(close->isOn());
    // Three taps give two entries: the second tap changed nothing, and the last entry comes from
    // the other toggle being switched on.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    // With switching off allowed, the one that is on can be turned off.
    group->SetAllowSwitchOff(true);
    Tap({-200, 0});
    EXPECT_FALSE(open->isOn());
    EXPECT_FALSE(close->isOn());
}

TEST_F(ToggleFixture, ToggleWithoutGroupFlipsAndSilentSetsAreSilent) {
    Toggle* t = MakeToggle("Quality", {0, 0}, nullptr);
    int calls = 0;
    t->onValueChanged.AddListener([&](bool) { ++calls; });
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_FALSE(t->isOn());
    EXPECT_EQ(calls, 2);
    // The silent set turns the toggle on without a call; the normal set then finds it already on,
    // so it doesn't call either.
    t->SetIsOnWithoutNotify(true);
    t->SetIsOn(true);
    EXPECT_EQ(calls, 2);
    t->SetInteractable(false);
    Tap({0, 0});
    EXPECT_TRUE(t->isOn());
}

TEST_F(UITest, SliderClampsNotifiesAndPlacesFillAndHandle) {
    GameObject* go = Box("Slider", {0, 0}, {400, 40});
    auto* s = go->AddComponent<Slider>();
    GameObject* fill = Box("Fill", {0, 0}, {0, 0}, go);
    GameObject* handle = Box("Handle", {0, 0}, {20, 40}, go);
    s->SetFillRect(fill->rectTransform());
    s->SetHandleRect(handle->rectTransform());
    s->SetRange(0, 10);
    std::vector<float> heard;
    s->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    struct Case {
        float set, expect;
    };
    // The last two rows both end at 10, so four sets are heard as three changes.
    for (Case c : {Case{2.5f, 2.5f}, Case{-4, 0}, Case{12, 10}, Case{10, 10}}) {
        s->SetValue(c.set);
        EXPECT_EQ(s->value(), c.expect);
    }
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 0, 10}));

    s->SetValue(2.5f);
    // A quarter of the 400 wide slider is 100.
    EXPECT_NEAR(fill->rectTransform()->size().x, 100, 1e-3f);
    EXPECT_EQ(handle->rectTransform()->anchorMin().x, 0.25f);
    s->SetWholeNumbers(true);
    // A half goes up here: 2.5 becomes 3, where rounding to even would give 2.
    EXPECT_EQ(s->value(), 3.0f);

    // Pressing and dragging map the pointer across the slider.
    s->SetWholeNumbers(false);
    // The slider spans -200 to 200, so x = 100 gives (100 + 200) / 400 = 0.75, and 7.5 in the
    // range 0 to 10.
    Press({100, 0}); // three quarters of the way
    EXPECT_NEAR(s->value(), 7.5f, 1e-3f);
    Move({-100, 0});
    EXPECT_NEAR(s->value(), 2.5f, 1e-3f);
    // The drag keeps hold of the slider when the pointer leaves it, and the value stops at the
    // minimum.
    Move({-600, 0});
    EXPECT_EQ(s->value(), 0.0f);
    Release({-600, 0});

    s->SetDirection(Slider::Direction::RightToLeft);
    s->SetValue(2.5f);
    // The fill now grows from the right edge: a quarter covers 0.75 to 1.
    EXPECT_EQ(fill->rectTransform()->anchorMin().x, 0.75f);
    EXPECT_EQ(fill->rectTransform()->anchorMax().x, 1.0f);
}
