/*
 * Builds sequences from tweens, intervals and callbacks, steps the clock with the fixture's Run
 * and Frame, and checks positions, angles and callback counts at chosen moments. Append puts a
 * step after what is already there, while Join starts it together with the step appended last. A
 * sequence is discarded on completion unless SetAutoKill(false) keeps it for replay. Many checks
 * depend on the exact number of 1/64 s frames run so far, so changing one Run shifts every check
 * after it.
 */
#include <string>
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

using eng::Ease;
using eng::LoopType;
using eng::RotateMode;
using eng::Sequence;
using eng::Tweens;
using eng::Vec3;

namespace {
// The tests compare against signed angles such as -20 and -360, so they rely on this value not
// being wrapped into 0 to 360.
float Z(eng::Transform* t) {
    return t->localEulerAngles().z;
}
} // namespace

TEST_F(TweenTest, JoinedStepsRunTogetherAndAppendedOnesAfter) {
    eng::Transform* a = NewTransform("A");
    eng::Transform* b = NewTransform("B");
    eng::Transform* c = NewTransform("C");
    Sequence::Create()
        .Append(Tweens::LocalMoveX(a, 1, 1).SetEase(Ease::Linear))
        .Join(Tweens::LocalMoveX(b, 1, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveX(c, 1, 1).SetEase(Ease::Linear));
    // At 0.25 s the 1 s step of a is a quarter done and the 0.5 s step of b is half done; c waits
    // for the longer of the two.
    Run(0.25f);
    EXPECT_NEAR(a->localPosition().x, 0.25f, 1e-5f);
    EXPECT_NEAR(b->localPosition().x, 0.5f, 1e-5f);
    EXPECT_EQ(c->localPosition().x, 0.0f);
    // The total is now 1.5 s, so c, which began at 1 s, is halfway.
    Run(1.25f);
    EXPECT_EQ(a->localPosition().x, 1.0f);
    EXPECT_EQ(b->localPosition().x, 1.0f);
    EXPECT_NEAR(c->localPosition().x, 0.5f, 1e-5f);
}

TEST_F(TweenTest, CallbacksFireOncePerPassInOrder) {
    std::vector<std::string> calls;
    eng::Transform* t = NewTransform();
    Sequence seq = Sequence::Create()
                       .AppendCallback([&] { calls.push_back("start"); })
                       .Append(Tweens::LocalMoveX(t, 1, 0.5f))
                       .AppendCallback([&] { calls.push_back("middle"); })
                       .AppendInterval(0.5f)
                       .AppendCallback([&] { calls.push_back("end"); })
                       .OnComplete([&] { calls.push_back("complete"); });
    // Callbacks take no time: 0.5 s of movement plus the 0.5 s interval make 1 s.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    Run(0.75f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "middle"}));
    eng::Time::BeginFrame(0.1);
    eng::Tweens::Update(); // a long frame jumps over the end: it still fires once
    Run(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "middle", "end", "complete"}));
    EXPECT_FALSE(seq.IsActive()) << "discarded when complete";
}

// One loop lasts 0.5 s, so three end at 1.5 s; running to 2 s shows that no fourth call follows.
TEST_F(TweenTest, CallbacksOfALoopingSequenceFireEveryLoop) {
    int hits = 0;
    Sequence::Create()
        .AppendInterval(0.25f)
        .AppendCallback([&] { ++hits; })
        .AppendInterval(0.25f)
        .SetLoops(3);
    Run(2.0f);
    EXPECT_EQ(hits, 3);
}

TEST_F(TweenTest, TransitionCallsAtOnceThenAfterFiveSeconds) {
    std::vector<std::string> pushed;
    Sequence::Create()
        .AppendCallback([&] { pushed.push_back("LoadingPanel"); })
        .AppendInterval(5)
        .AppendCallback([&] { pushed.push_back("LevelPanel"); });
    Frame();
    EXPECT_EQ(pushed, (std::vector<std::string>{"LoadingPanel"}));
    // One frame has already run and this adds 318, which stops one frame short of 5 s; the Frame()
    // below is number 320 and lands exactly on it.
    Run(5.0f - 2 * kFrame);
    EXPECT_EQ(pushed.size(), 1u);
    Frame();
    EXPECT_EQ(pushed, (std::vector<std::string>{"LoadingPanel", "LevelPanel"}));
}

TEST_F(TweenTest, KeptSequenceReplaysFromTheStart) {
    // The bucket: both halves open together, then close together; built once, paused, replayed per swipe.
    eng::Transform* up = NewTransform("BucketPointUp");
    eng::Transform* down = NewTransform("BucketPointDown");
    Sequence bucket = Sequence::Create()
                          .Append(Tweens::LocalRotate(up, {0, 0, 22}, 0.4f))
                          .Join(Tweens::LocalRotate(down, {0, 0, -22}, 0.4f))
                          .Append(Tweens::LocalRotate(up, {0, 0, 0}, 0.5f))
                          .Join(Tweens::LocalRotate(down, {0, 0, 0}, 0.5f))
                          .SetAutoKill(false)
                          .Pause();
    Run(1.0f);
    EXPECT_EQ(Z(up), 0.0f) << "paused at creation";
    EXPECT_FALSE(bucket.IsPlaying());
    for (int swipe = 0; swipe < 3; ++swipe) {
        // Restart has to start the sequence both from its paused state, on the first swipe, and
        // from its completed state on the later ones.
        bucket.Restart();
        // 0.375 s of the 0.4 s opening step brings both halves almost to 22 degrees; the 0.625 s
        // below pass the end at 0.9 s.
        Run(0.375f);
        EXPECT_GT(Z(up), 20.0f) << "swipe " << swipe;
        EXPECT_LT(Z(down), -20.0f) << "swipe " << swipe;
        EXPECT_TRUE(bucket.IsPlaying());
        Run(0.625f);
        EXPECT_NEAR(Z(up), 0.0f, 1e-4f) << "swipe " << swipe;
        EXPECT_NEAR(Z(down), 0.0f, 1e-4f) << "swipe " << swipe;
        EXPECT_FALSE(bucket.IsPlaying());
        EXPECT_TRUE(bucket.IsComplete());
    }
}

TEST_F(TweenTest, RestartMidwayRewindsWithoutFiringCallbacks) {
    eng::Transform* t = NewTransform();
    int ends = 0;
    Sequence seq = Sequence::Create()
                       .Append(Tweens::LocalMoveX(t, 1, 0.5f))
                       .Append(Tweens::LocalMoveX(t, 3, 0.5f))
                       .AppendCallback([&] { ++ends; })
                       .SetAutoKill(false);
    Run(0.75f);
    seq.Restart();
    // No frame has run since Restart, so the rewind itself must put the position back, through
    // both steps to the value before the first.
    EXPECT_EQ(t->localPosition().x, 0.0f);
    EXPECT_EQ(ends, 0);
    Run(1.0f);
    EXPECT_NEAR(t->localPosition().x, 3.0f, 1e-5f);
    EXPECT_EQ(ends, 1);
}

TEST_F(TweenTest, FoldingBridgePlaysForwardAndBackwardFromWhereItStands) {
    eng::Transform* j0 = NewTransform("Joint00");
    eng::Transform* j1 = NewTransform("Joint01");
    j0->SetLocalEulerAngles({0, 0, 5});
    int completes = 0;
    Sequence fold = Sequence::Create()
                        .Append(Tweens::LocalRotate(j0, {0, 0, -10}, 2.5f, RotateMode::Add))
                        .Join(Tweens::LocalRotate(j1, {0, 0, 30}, 2.5f, RotateMode::Add))
                        .AppendCallback([&] { ++completes; })
                        .SetEase(Ease::Linear)
                        .SetAutoKill(false)
                        .Pause();
    // Backward before any forward play leaves the bridge where it is.
    fold.PlayBackwards();
    Run(1.0f);
    EXPECT_EQ(Z(j0), 5.0f);
    EXPECT_EQ(Z(j1), 0.0f);

    fold.PlayForward();
    Run(1.25f); // the steps use the default ease; half the time is not half the angle
    // The default out-quad ease is 75% done at half time, which puts j0 near 5 - 7.5 = -2.5
    // degrees.
    float midJ0 = Z(j0);
    EXPECT_LT(midJ0, 5.0f);
    EXPECT_GT(midJ0, -5.0f);
    fold.PlayBackwards(); // reversed midway
    // Going back takes as long as was played forward, so 1.25 s reach the start again, where the
    // sequence stops without having touched the end callback.
    Run(1.25f);
    EXPECT_NEAR(Z(j0), 5.0f, 1e-4f);
    EXPECT_NEAR(Z(j1), 0.0f, 1e-4f);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(fold.IsPlaying());

    fold.PlayForward();
    Run(3.0f);
    EXPECT_NEAR(Z(j0), -5.0f, 1e-4f);
    EXPECT_NEAR(Z(j1), 30.0f, 1e-4f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(fold.IsComplete());

    fold.PlayBackwards();
    Run(3.0f);
    EXPECT_NEAR(Z(j0), 5.0f, 1e-4f);
    EXPECT_NEAR(Z(j1), 0.0f, 1e-4f);
    EXPECT_EQ(completes, 1) << "the end step fires when the end is reached, not when leaving it";
    fold.PlayForward();
    Run(3.0f);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, StepsOnOnePropertyFollowEachOther) {
    // The bucket digs: to 20, to 0, to 20, to 0, each 0.3 s, each starting where the last one ended.
    eng::Transform* bucket = NewTransform("BucketPoint");
    Sequence seq = Sequence::Create();
    // All four tweens are made while the angle is 0, so each must read its starting angle when its
    // step begins; otherwise the steps back to 0 would not move.
    for (float z : {20.0f, 0.0f, 20.0f, 0.0f})
        seq.Append(Tweens::LocalRotate(bucket, {0, 0, z}, 0.3f));
    float highest = 0;
    seq.OnUpdate([&] { highest = std::max(highest, Z(bucket)); });
    // 0.3 s is not a whole number of frames: Run rounds to 19 frames, about 0.297 s, hence the
    // loose bounds. The last Run goes past the end at 1.2 s.
    Run(0.3f);
    EXPECT_GT(Z(bucket), 19.0f);
    Run(0.3f);
    EXPECT_LT(Z(bucket), 1.0f);
    Run(0.625f);
    EXPECT_NEAR(Z(bucket), 0.0f, 1e-4f);
    EXPECT_LE(highest, 20.0f + 1e-4f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, NestedSequenceAndLoopingStepInsideASequence) {
    eng::Transform* hopper = NewTransform("Hopper");
    eng::Transform* wheel = NewTransform("Wheel");
    eng::Transform* car = NewTransform("Car");
    int inner = 0;
    // The wheel's four loops take 3.6 s, less than the hopper's 4 s, so this sequence lasts 4 s
    // and the outer one 2 + 1 + 4 = 7 s.
    Sequence drive = Sequence::Create()
                         .Append(Tweens::LocalMoveX(hopper, 10, 4))
                         .Join(Tweens::LocalRotate(wheel, {0, 0, -360}, 0.9f, RotateMode::FullWay)
                                   .SetEase(Ease::Linear)
                                   .SetLoops(4));
    Sequence all = Sequence::Create()
                       .Append(Tweens::LocalMoveY(car, -3, 2).SetEase(Ease::InOutBack))
                       .AppendInterval(1)
                       .AppendCallback([&] { ++inner; })
                       .Append(drive);
    EXPECT_FLOAT_EQ(all.Duration(), 7.0f);
    // At 3.5 s the car's move and the interval are over, and the nested sequence is 0.5 s in.
    Run(3.5f);
    EXPECT_NEAR(car->localPosition().y, -3, 1e-4f);
    EXPECT_EQ(inner, 1);
    EXPECT_GT(hopper->localPosition().x, 0.0f);
    Run(3.5f);
    EXPECT_NEAR(hopper->localPosition().x, 10, 1e-4f);
    EXPECT_NEAR(Z(wheel), -360, 1e-3f) << "four full turns end on a full turn";
    EXPECT_FALSE(all.IsActive());
    EXPECT_FALSE(drive.IsActive()) << "nested steps go with their sequence";
}

// Losing the target halfway ends the whole sequence: the callback after the steps never fires and
// no tween is left in the count.
TEST_F(TweenTest, SequenceStopsWhenATargetIsDestroyed) {
    eng::GameObject* gem = eng::GameObject::Create("Gem");
    bool reported = false;
    Sequence::Create()
        .Append(Tweens::Move(gem->transform(), {3, 3, 0}, 2))
        .Join(Tweens::Scale(gem->transform(), 0.0f, 2))
        .AppendCallback([&] { reported = true; });
    Run(1.0f);
    eng::Object::Destroy(gem);
    Run(2.0f);
    EXPECT_FALSE(reported);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, RealTimeSequenceUnderStoppedTime) {
    // With the time scale at 0, only SetUpdate(true) lets the sequence advance, as it then follows
    // real time.
    eng::Time::SetTimeScale(0);
    float cover = 0, fill = 0;
    bool background = false;
    Sequence::Create()
        .Append(Tweens::Float([&] { return cover; }, [&](float v) { cover = v; }, 1, 1))
        .AppendCallback([&] { background = true; })
        .Append(Tweens::Float([&] { return cover; }, [&](float v) { cover = v; }, 0, 1))
        .Append(Tweens::Float([&] { return fill * 100; }, [&](float v) { fill = v / 100; }, 100, 3))
        .SetUpdate(true);
    // Stops one frame before the first step ends, to pin the callback to the frame that completes
    // the cover.
    Run(1.0f - kFrame);
    EXPECT_FALSE(background);
    Frame();
    EXPECT_TRUE(background);
    EXPECT_EQ(cover, 1.0f);
    Run(1.0f);
    EXPECT_EQ(cover, 0.0f);
    EXPECT_EQ(fill, 0.0f);
    Run(3.0f);
    EXPECT_FLOAT_EQ(fill, 1.0f);
}

TEST_F(TweenTest, NestingRules) {
    eng::Transform* t = NewTransform();
    eng::Tween step = Tweens::LocalMoveX(t, 1, 1);
    Sequence first = Sequence::Create().Append(step);
    // A refused step adds no time, so the duration of second stays 0.
    Sequence second = Sequence::Create().Append(step); // already taken: refused
    EXPECT_FLOAT_EQ(second.Duration(), 0.0f);
    first.Append(first); // itself: refused
    step.Pause();        // driven by its sequence: ignored
    Run(0.5f);
    EXPECT_GT(t->localPosition().x, 0.0f);
    EXPECT_TRUE(eng::Log::Contains("only a fresh tween"));
    first.Append(Tweens::LocalMoveY(t, 1, 1)); // already started: refused
    // The duration is still the 1 s of the first step, which shows that the late append changed
    // nothing.
    EXPECT_FLOAT_EQ(first.Duration(), 1.0f);
}
