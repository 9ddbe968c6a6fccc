/*
 * Drives tweens step by step and checks the values they write, the callbacks they fire and what
 * their handles report afterwards. A test starts a tween through `Tweens`, chains its settings,
 * lets time pass with `Run` or `Frame`, then reads the target back. Handles can still be queried
 * after their tween has ended, and several tests rely on that. The update counts below, such as
 * 192 in 3 seconds, mean a step of 1/64 s; times that are not whole multiples of it need wider
 * tolerances.
 */
#include "tests/engine/tween/TweenFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"

using eng::Ease;
using eng::LoopType;
using eng::RotateMode;
using eng::Tweens;
using eng::Vec3;

TEST_F(TweenTest, DefaultEaseIsOutQuadOnTheWay) {
    eng::Transform* t = NewTransform();
    Tweens::LocalMoveX(t, 4.0f, 1.0f);
    // Out-quad follows 1 - (1 - t)^2: at t = 0.25 that is 0.4375, and 4 * 0.4375 = 1.75.
    struct Case {
        float at, x;
    } cases[] = {{0.25f, 1.75f}, {0.5f, 3.0f}, {0.75f, 3.75f}, {1.0f, 4.0f}};
    float now = 0;
    for (const auto& c : cases) {
        Run(c.at - now);
        now = c.at;
        EXPECT_NEAR(t->localPosition().x, c.x, 1e-4f) << "at " << c.at;
    }
}

TEST_F(TweenTest, RotationModes) {
    // Angles are not wrapped to 0..360, so the result shows the direction of the turn: 350 to 10
    // by the shortest way is +20 and ends at 370, while 10 to 350 is -20 and ends at -10. Shortest
    // sees 0 and -360 as the same heading and does not move.
    struct Case {
        const char* name;
        float fromZ, toZ;
        RotateMode mode;
        float midZ, endZ;
    } cases[] = {
        {"shortest across zero", 350, 10, RotateMode::Shortest, 360, 370},
        {"shortest the other way", 10, 350, RotateMode::Shortest, 0, -10},
        {"full way turns a whole circle", 0, -360, RotateMode::FullWay, -180, -360},
        {"shortest to -360 stays", 0, -360, RotateMode::Shortest, 0, 0},
        {"full circle up", 0, 360, RotateMode::FullWay, 180, 360},
        {"add is an amount", 30, 45, RotateMode::Add, 52.5f, 75},
    };
    for (const auto& c : cases) {
        eng::Transform* t = NewTransform();
        t->SetLocalEulerAngles({0, 0, c.fromZ});
        Tweens::LocalRotate(t, {0, 0, c.toZ}, 1.0f, c.mode).SetEase(Ease::Linear);
        Run(0.5f);
        EXPECT_NEAR(t->localEulerAngles().z, c.midZ, 1e-3f) << c.name;
        Run(0.5f);
        EXPECT_NEAR(t->localEulerAngles().z, c.endZ, 1e-3f) << c.name;
    }
}

TEST_F(TweenTest, AddedRotationsCombineWithEachOtherAndWithOtherMotion) {
    eng::Transform* t = NewTransform();
    t->SetLocalEulerAngles({0, 0, 5});
    // An Add tween contributes changes to the current angle instead of writing an absolute one, so
    // the two overlap without undoing each other or the outside turn.
    Tweens::LocalRotate(t, {0, 0, -10}, 1.0f, RotateMode::Add).SetEase(Ease::Linear);
    Tweens::LocalRotate(t, {0, 0, 40}, 0.5f, RotateMode::Add).SetEase(Ease::Linear);
    Run(0.25f);
    t->Rotate({0, 0, 100}); // someone else turns it meanwhile
    Run(0.75f);
    EXPECT_NEAR(t->localEulerAngles().z, 5 - 10 + 40 + 100, 1e-3f);
}

TEST_F(TweenTest, RelativeEndValueAndAdditiveMove) {
    eng::Transform* t = NewTransform();
    t->SetLocalPosition({1, 1, 0});
    // Relative makes 2 an offset from the starting y, 1 + 2 = 3; as an absolute end value it would
    // give 2.
    Tweens::LocalMoveY(t, 2.0f, 0.5f).SetRelative();
    Run(0.5f);
    EXPECT_NEAR(t->localPosition().y, 3.0f, 1e-5f);

    // A pickup rising by 3 while something else carries it sideways and up.
    Tweens::LocalMoveBy(t, {0, 3, 0}, 0.5f);
    Tweens::LocalMoveX(t, 5.0f, 0.5f).SetEase(Ease::Linear);
    Run(0.25f);
    // This extra unit must survive both running tweens: the y move adds to the current value, and
    // the x move leaves y alone.
    t->SetLocalPosition(t->localPosition() + Vec3{0, 1, 0});
    Run(0.25f);
    EXPECT_NEAR(t->localPosition().x, 5.0f, 1e-5f);
    EXPECT_NEAR(t->localPosition().y, 3.0f + 3.0f + 1.0f, 1e-5f);
}

TEST_F(TweenTest, BackAndForthLoopsWithoutEnd) {
    eng::Transform* guard = NewTransform("Guard");
    int steps = 0;
    eng::Tween walk = Tweens::LocalMoveX(guard, 2.0f, 2.0f)
                          .SetEase(Ease::Linear)
                          .SetLoops(-1, LoopType::Yoyo)
                          .SetAutoKill(false)
                          .OnStepComplete([&] { ++steps; })
                          .Pause();
    Run(1.0f);
    EXPECT_EQ(guard->localPosition().x, 0.0f) << "created paused";
    walk.Play();
    // Each leg covers 2 units in 2 s, forward and back in turn. At 41 s, 20 legs are done (40 s)
    // and the 21st is one second into a forward walk, so x is 1 and the step callback has fired 20
    // times.
    struct Case {
        float at, x;
        int steps;
    } cases[] = {{1, 1, 0}, {2, 2, 1}, {3, 1, 1}, {3.5f, 0.5f, 1}, {4, 0, 2}, {5, 1, 2}, {41, 1, 20}};
    float now = 0;
    for (const auto& c : cases) {
        Run(c.at - now);
        now = c.at;
        EXPECT_NEAR(guard->localPosition().x, c.x, 1e-3f) << "at " << c.at;
        EXPECT_EQ(steps, c.steps) << "at " << c.at;
    }
    // Pausing and playing again resumes the walk where it stopped.
    walk.Pause();
    Run(0.5f);
    EXPECT_NEAR(guard->localPosition().x, 1.0f, 1e-3f);
    walk.Play();
    Run(0.5f);
    EXPECT_NEAR(guard->localPosition().x, 1.5f, 1e-3f);
    EXPECT_TRUE(walk.IsPlaying());
    EXPECT_FALSE(walk.IsComplete());
}

TEST_F(TweenTest, RestartLoopsJumpBack) {
    eng::Transform* wheel = NewTransform("Wheel");
    int done = 0;
    Tweens::LocalRotate(wheel, {0, 0, -360}, 0.9f, RotateMode::FullWay)
        .SetEase(Ease::Linear)
        .SetLoops(4)
        .OnComplete([&] { ++done; });
    Run(0.45f);
    // 0.45 s is 28.8 steps of 1/64 s, so the sample cannot fall exactly on the half turn. One step
    // turns the wheel by 6.25 degrees, hence the loose bounds here and below.
    EXPECT_NEAR(wheel->localEulerAngles().z, -180, 3.0f);
    Run(0.9f);
    EXPECT_NEAR(wheel->localEulerAngles().z, -180, 6.0f) << "second turn, same place";
    Run(3.0f);
    // Four turns take 3.6 s of the 4.35 s run. The last one rests at its end value instead of
    // jumping back to 0, and completion fires once for the whole set, not per turn.
    EXPECT_NEAR(wheel->localEulerAngles().z, -360, 1e-3f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, RealTimeTweensRunWhileTimeIsStopped) {
    eng::Transform* strip = NewTransform("Content");
    eng::Transform* frozen = NewTransform("Level");
    eng::Time::SetTimeScale(0);
    // SetUpdate(true) puts this tween on unscaled time. The other one sees no time pass at scale
    // 0: it stays at its start, yet still counts as playing.
    eng::Tween slide = Tweens::LocalMove(strip, {-1920, 0, 0}, 1.5f).SetUpdate(true);
    eng::Tween scaled = Tweens::LocalMoveX(frozen, 10, 1.0f);
    Run(1.5f);
    EXPECT_NEAR(strip->localPosition().x, -1920, 1e-2f);
    EXPECT_FALSE(slide.IsActive()) << "completed and discarded";
    EXPECT_EQ(frozen->localPosition().x, 0);
    EXPECT_TRUE(scaled.IsPlaying());
    eng::Time::SetTimeScale(1);
    Run(1.0f);
    EXPECT_NEAR(frozen->localPosition().x, 10, 1e-4f);
}

TEST_F(TweenTest, DelayWaitsBeforeReadingTheStartValue) {
    eng::Transform* t = NewTransform();
    Tweens::LocalMoveX(t, 1.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Run(0.25f);
    t->SetLocalPosition({-1, 0, 0}); // moved before the tween starts: that is where it starts from
    // The first quarter second uses up the delay. Half a second of motion from -1 to 1 then gives
    // 0; a start value read at creation would give 0.5.
    Run(0.25f + 0.5f);
    EXPECT_NEAR(t->localPosition().x, 0.0f, 1e-4f);
    Run(0.5f);
    EXPECT_NEAR(t->localPosition().x, 1.0f, 1e-4f);
}

TEST_F(TweenTest, KeptTweenIsCompleteAndCanBeReplayed) {
    eng::Transform* t = NewTransform();
    int completes = 0;
    eng::Tween tw = Tweens::Scale(t, 0.0f, 0.5f).SetAutoKill(false).OnComplete([&] { ++completes; });
    Run(1.0f);
    EXPECT_TRUE(tw.IsActive());
    EXPECT_TRUE(tw.IsComplete());
    EXPECT_FALSE(tw.IsPlaying());
    // Elapsed stops at the duration although a full second has passed.
    EXPECT_FLOAT_EQ(tw.Elapsed(), 0.5f);
    // Restart writes the start scale back before any frame runs, and completion fires again at the
    // end of the second run.
    tw.Restart();
    EXPECT_EQ(t->localScale(), (Vec3{1, 1, 1})) << "rewound at once";
    Run(0.5f);
    EXPECT_EQ(t->localScale(), (Vec3{0, 0, 0}));
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, KilledWhenTheTargetIsDestroyed) {
    eng::GameObject* go = eng::GameObject::Create("Gem");
    eng::Transform* t = go->transform();
    int updates = 0, completes = 0;
    eng::Tween tw =
        Tweens::Move(t, {5, 5, 0}, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
    Run(0.25f);
    int before = updates;
    // Destroy marks the object and leaves the removal for later. The tween has to stop in between,
    // and that does not count as completion.
    eng::Object::Destroy(go);
    Frame(); // still only marked: the tween must not touch it any more
    eng::World::FlushDestroyed();
    Run(1.0f);
    EXPECT_EQ(updates, before);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(tw.IsActive());
    tw.Restart(); // dead handle: no effect, no crash
    tw.SetEase(Ease::Linear).Kill();
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, DeadHandleDoesNotReachTheTweenThatReusesItsSlot) {
    eng::Transform* t = NewTransform();
    eng::Tween old = Tweens::LocalMoveX(t, 1, 1);
    old.Kill();
    Frame();
    eng::Tween fresh = Tweens::LocalMoveY(t, 1, 1);
    // Both handles carry the same index, so the index alone cannot tell them apart. The old handle
    // must still be recognised as dead, or its Pause and Kill would hit the new tween.
    EXPECT_EQ(fresh.id().index, old.id().index) << "the pool reuses the slot";
    old.Pause();
    old.Kill();
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_TRUE(fresh.IsPlaying());
}

TEST_F(TweenTest, TweenStartedInACallbackBeginsAtTheNextUpdate) {
    eng::Transform* t = NewTransform();
    eng::Tween second;
    Tweens::LocalMoveX(t, 1, 0.25f).OnComplete([&] {
        second = Tweens::LocalMoveY(t, 1, 1.0f).SetEase(Ease::Linear);
    });
    Run(0.25f);
    ASSERT_TRUE(second.IsActive());
    // The second tween is created inside the update that ends the first and gets no share of that
    // update's time; the next frame advances it by exactly one step.
    EXPECT_EQ(second.Elapsed(), 0.0f);
    EXPECT_EQ(t->localPosition().y, 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(second.Elapsed(), kFrame);
}

TEST_F(TweenTest, FloatTweenThroughGetterAndSetter) {
    float fill = 0;
    int updates = 0;
    // The tween works on 0 to 100 while the variable holds 0 to 1, with getter and setter
    // converting. Halfway, 50 is stored as 0.5.
    Tweens::Float([&] { return fill * 100; }, [&](float v) { fill = v / 100; }, 100, 3.0f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { ++updates; });
    Run(1.5f);
    EXPECT_NEAR(fill, 0.5f, 1e-4f);
    Run(1.5f);
    EXPECT_FLOAT_EQ(fill, 1.0f);
    // 3 s * 64 steps: one call per update, the finishing one included.
    EXPECT_EQ(updates, 192);
}

TEST_F(TweenTest, LinkedTweenStopsWithItsOwner) {
    eng::GameObject* owner = eng::GameObject::Create("Panel");
    float value = 0;
    // The two functions name no object whose end could stop the tween, so SetLink supplies one.
    Tweens::Float([&] { return value; }, [&](float v) { value = v; }, 1, 1.0f).SetLink(owner);
    Run(0.25f);
    float before = value;
    eng::Object::Destroy(owner);
    Run(0.5f);
    EXPECT_EQ(value, before);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, BodyMovesThroughItsKinematicHook) {
    eng::GameObject* bridge = eng::GameObject::Create("Bridge");
    eng::Vec2 bodyPos{3, 1};
    int moves = 0;
    eng::KinematicTarget body{bridge, [&] { return bodyPos; },
                              [&](eng::Vec2 p) {
                                  bodyPos = p;
                                  ++moves;
                              }};
    Tweens::BodyMoveY(body, 4.0f, 2.0f).SetEase(Ease::Linear);
    Run(1.0f);
    EXPECT_NEAR(bodyPos.y, 2.5f, 1e-4f);
    EXPECT_EQ(bodyPos.x, 3.0f);
    Run(1.0f);
    EXPECT_NEAR(bodyPos.y, 4.0f, 1e-5f);
    // One hook call per update: 2 s * 64 steps.
    EXPECT_EQ(moves, 128);
}

TEST_F(TweenTest, PlayBackwardsFromMidway) {
    eng::Transform* t = NewTransform();
    eng::Tween tw = Tweens::LocalMoveX(t, 2, 2).SetEase(Ease::Linear).SetAutoKill(false);
    Run(1.5f);
    tw.PlayBackwards();
    Run(0.5f);
    EXPECT_NEAR(t->localPosition().x, 1.0f, 1e-4f);
    // This runs a second longer than the way back needs. The tween stops at 0 and, with auto-kill
    // off, can still be played forward again.
    Run(2.0f);
    EXPECT_EQ(t->localPosition().x, 0.0f);
    EXPECT_FALSE(tw.IsPlaying()) << "rests at the start";
    EXPECT_TRUE(tw.IsActive());
    tw.PlayForward();
    Run(2.0f);
    EXPECT_NEAR(t->localPosition().x, 2.0f, 1e-4f);
    EXPECT_TRUE(tw.IsComplete());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    eng::Transform* t = NewTransform();
    int completes = 0;
    eng::Tween tw = Tweens::LocalMoveX(t, 7, 2).OnComplete([&] { ++completes; });
    Run(0.5f);
    // With 1.5 s still to go, Kill(true) writes the end value, fires completion and discards the
    // tween in one call.
    tw.Kill(true);
    EXPECT_EQ(t->localPosition().x, 7.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, AnchoredPositionOfAUiRectangle) {
    eng::GameObject* list = eng::GameObject::Create("PartList", nullptr, true);
    eng::RectTransform* rt = list->rectTransform();
    rt->SetAnchoredPosition({-57, -411});
    Tweens::AnchorPosX(rt, -2307, 2.0f).SetEase(Ease::Linear);
    Run(1.0f);
    // Halfway along -2250 units: -57 - 1125 = -1182.
    EXPECT_NEAR(rt->anchoredPosition().x, -1182, 1e-2f);
    EXPECT_EQ(rt->anchoredPosition().y, -411);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheUpdateGoesOn) {
    eng::Transform* t = NewTransform();
    // If this exception left the update, it would end the test before the y tween finished.
    Tweens::LocalMoveX(t, 1, 0.25f).OnComplete([] { throw std::runtime_error("boom"); });
    Tweens::LocalMoveY(t, 1, 0.5f);
    Run(0.5f);
    EXPECT_TRUE(eng::Log::Contains("tween callback failed: boom"));
    EXPECT_EQ(t->localPosition().y, 1.0f);
}
