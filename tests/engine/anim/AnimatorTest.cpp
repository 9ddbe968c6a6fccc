/*
 * Drives the Animator through controllers written as inline JSON and checks state changes, clip
 * timing, sprite frames and the handling of bad input. Make attaches a parsed controller to a new
 * object; a case then sets triggers and runs engine frames, because a trigger moves the state
 * machine at an update and not at the call. Play is the direct route and changes the state at
 * once. Log lines are captured, so cases that examine them clear them first.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {
// The driver figure: idle, driving, backing up, and a cheer that returns to idle when it is over.
const char* kDriver = R"({
  "defaultState": "Standby",
  "states": [
    {"name": "Standby"},
    {"name": "DriverCar"},
    {"name": "BackCar"},
    {"name": "HappyCar", "length": 0.5, "loop": false, "next": "Standby"}
  ],
  "transitions": [
    {"from": "Any", "trigger": "DriverCar", "to": "DriverCar"},
    {"from": "Any", "trigger": "BackCar", "to": "BackCar"},
    {"from": "Any", "trigger": "HappyCar", "to": "HappyCar"},
    {"from": "DriverCar", "trigger": "Standby", "to": "Standby"},
    {"from": "BackCar", "trigger": "Standby", "to": "Standby"}
  ]
})";

class AnimatorTest : public testsupport::EngineTest {
protected:
    // The controller is set last, once the SpriteRenderer is there: the frame tests expect the
    // first sprite to be showing before any engine frame has run.
    static Animator* Make(const char* json) {
        GameObject* go = GameObject::Create("Driver");
        go->AddComponent<SpriteRenderer>();
        auto* a = go->AddComponent<Animator>();
        a->SetController(AnimatorController::Parse(nlohmann::json::parse(json), "test"));
        return a;
    }
    /// Runs `n` frames of 0.1 s.
    static void Ticks(int n) { Frames(n, 0.1); }
};
} // namespace

TEST_F(AnimatorTest, TriggersLeadToTheirStatesAtTheNextUpdate) {
    Animator* a = Make(kDriver);
    EXPECT_EQ(a->GetCurrentStateName(), "Standby");
    a->SetTrigger("DriverCar");
    EXPECT_TRUE(a->IsInState("Standby"));
    Ticks(1);
    EXPECT_TRUE(a->IsInState("DriverCar"));
    // No Any transition leads to Standby; this works through the one listed from DriverCar.
    a->SetTrigger("Standby");
    Ticks(1);
    EXPECT_TRUE(a->IsInState("Standby"));
    a->SetTrigger("BackCar");
    Ticks(1);
    EXPECT_TRUE(a->IsInState("BackCar"));
}

TEST_F(AnimatorTest, CheerPlaysToItsEndEvenWhileIdleIsAskedEveryFrame) {
    Animator* a = Make(kDriver);
    a->SetTrigger("DriverCar");
    Ticks(1);
    a->SetTrigger("HappyCar");
    Ticks(1);
    ASSERT_TRUE(a->IsInState("HappyCar"));
    // The driving controller asks for "Standby" every frame while nothing is pressed: it has no way out of
    // the cheer, is dropped, and does not fire later either.
    for (int i = 0; i < 3; ++i) { // 0.4 s of its 0.5 s
        a->SetTrigger("Standby");
        Ticks(1);
        EXPECT_TRUE(a->IsInState("HappyCar")) << "frame " << i;
    }
    // These frames take the clip to its end, where its "next" returns it to Standby without a
    // trigger.
    Ticks(2);
    EXPECT_TRUE(a->IsInState("Standby"));
    a->SetTrigger("DriverCar");
    // Two frames, not one: a Standby request kept from the cheer would take the DriverCar to
    // Standby transition on the second.
    Ticks(2);
    EXPECT_TRUE(a->IsInState("DriverCar")); // no stale "Standby" pulls it back
}

TEST_F(AnimatorTest, AnyTransitionIntoThePlayingStateDoesNotRestartIt) {
    Animator* a = Make(kDriver);
    a->SetTrigger("DriverCar");
    Ticks(1);
    // Lets the state's time grow well beyond one frame, so that a restart would show as a smaller
    // time below.
    Ticks(3);
    float t = a->stateTime();
    a->SetTrigger("DriverCar");
    Ticks(1);
    EXPECT_TRUE(a->IsInState("DriverCar"));
    EXPECT_GT(a->stateTime(), t);
}

TEST_F(AnimatorTest, ResetTriggerAndPlay) {
    Animator* a = Make(kDriver);
    a->SetTrigger("BackCar");
    // Withdrawn before an update has seen it, the trigger has no effect.
    a->ResetTrigger("BackCar");
    Ticks(1);
    EXPECT_TRUE(a->IsInState("Standby"));
    a->Play("HappyCar");
    EXPECT_TRUE(a->IsInState("HappyCar"));
    EXPECT_EQ(a->stateTime(), 0.0f);
    Log::ClearCaptured();
    // An unknown state name is logged and leaves the playing state as it was.
    a->Play("Flying");
    EXPECT_TRUE(a->IsInState("HappyCar"));
    EXPECT_TRUE(Log::Contains("Flying"));
}

TEST_F(AnimatorTest, FramesGoToTheSpriteRendererAtTheirRate) {
    // Without a defaultState the first state listed, Spin, starts. At 5 fps a sprite lasts 0.2 s,
    // so 0.4 s gives index 2, which wraps to 0 in a list of two.
    Animator* a = Make(R"({"states": [
        {"name": "Spin", "frames": ["CommonAtlas/Body00", "CommonAtlas/Body01"], "fps": 5},
        {"name": "Once", "frames": ["CommonAtlas/Body02", "CommonAtlas/Body03"], "fps": 5, "loop": false}]})");
    auto* r = a->GetComponent<SpriteRenderer>();
    ASSERT_NE(r->sprite(), nullptr);
    EXPECT_EQ(r->sprite()->name, "Body00");
    Ticks(2); // 0.2 s: second frame
    EXPECT_EQ(r->sprite()->name, "Body01");
    Ticks(2); // 0.4 s: looped
    EXPECT_EQ(r->sprite()->name, "Body00");
    a->Play("Once");
    // One second at 5 fps is index 5, well past the two sprites of a state that does not loop.
    Ticks(10);
    EXPECT_EQ(r->sprite()->name, "Body03"); // holds its last frame
    EXPECT_TRUE(a->IsInState("Once"));
}

TEST_F(AnimatorTest, RatesBeyondTheFrameCountStayOnTheirFrames) {
    // A rate times the time played can exceed any int: the frame still comes from the state's own list.
    Animator* a = Make(R"({"states": [
        {"name": "Once", "frames": ["CommonAtlas/Body02", "CommonAtlas/Body03"], "fps": 3e38, "loop": false},
        {"name": "Spin", "frames": ["CommonAtlas/Body00", "CommonAtlas/Body01"], "fps": 3e38}]})");
    auto* r = a->GetComponent<SpriteRenderer>();
    // 1000 s times 3e38 fps is 3e41, beyond the largest float (about 3.4e38) as well as any int.
    Frames(1, 1000.0);
    ASSERT_NE(r->sprite(), nullptr);
    EXPECT_EQ(r->sprite()->name, "Body03");
    a->Play("Spin");
    Frames(1, 1000.0);
    ASSERT_NE(r->sprite(), nullptr);
    // Either sprite will do, since the place within the loop means nothing at such a rate.
    EXPECT_TRUE(r->sprite()->name == "Body00" || r->sprite()->name == "Body01") << r->sprite()->name;
}

TEST_F(AnimatorTest, MalformedControllersAreRejectedWithALine) {
    // One defect each: a root that is not an object, no states, a duplicate name, an unknown
    // "next", an unknown transition target, an unknown default state, a name that is not text, and
    // a rate too large for a float.
    const char* bad[] = {
        R"([])",
        R"({"states": []})",
        R"({"states": [{"name": "A"}, {"name": "A"}]})",
        R"({"states": [{"name": "A", "next": "B"}]})",
        R"({"states": [{"name": "A"}], "transitions": [{"from": "Any", "trigger": "t", "to": "B"}]})",
        R"({"states": [{"name": "A"}], "defaultState": "Z"})",
        R"({"states": [{"name": 3}]})",
        R"({"states": [{"name": "A", "frames": ["CommonAtlas/Body00"], "fps": 1e300}]})",
    };
    for (const char* j : bad) {
        Log::ClearCaptured();
        EXPECT_EQ(AnimatorController::Parse(nlohmann::json::parse(j), "Bad/Controller"), nullptr) << j;
        EXPECT_EQ(Log::Count(LogLevel::Error), 1) << j;
        EXPECT_TRUE(Log::Contains("Bad/Controller")) << j;
    }
}

TEST_F(AnimatorTest, MissingControllerLeavesAnEmptyAnimator) {
    Log::ClearCaptured();
    GameObject* go = GameObject::Create("Figure");
    auto* a = go->AddComponent<Animator>();
    // This overload takes a resource path. When loading fails the path is logged and the animator
    // has no state, so its name is empty and triggers lead nowhere.
    a->SetController("ShareScene/Animator/DoesNotExist");
    EXPECT_EQ(a->GetCurrentStateName(), "");
    EXPECT_TRUE(Log::Contains("ShareScene/Animator/DoesNotExist"));
    a->SetTrigger("DriverCar");
    Ticks(1); // nothing to do, nothing breaks
    EXPECT_EQ(a->GetCurrentStateName(), "");
}
