// The smoothed throttle of the vehicle: the smoothing step itself, holding either half of the screen, and
// the release rule that lets the motors die away.
#include <cmath>

#include "LevelFixture.h"
#include "engine/anim/Animator.h"
#include "game/level/SmoothDamp.h"

namespace {
constexpr float kDt = 1.0f / 60;
} // namespace

TEST(SmoothDampTest, StepsMatchTheCriticallyDampedFormula) {
    struct Case {
        float current, target, velocity, dt;
        float result, newVelocity;
    };
    // Worked by hand from the formula: omega = 2, x = omega * dt, e = 1 / (1 + x + 0.48x^2 + 0.235x^3).
    const Case cases[] = {
        {0, 1, 0, kDt, 0.000524f, 0.064482f}, // from rest toward full forward
        {1, 0, 1, kDt, 1.015596f, 0.870511f}, // release from full throttle: value and rate state both 1
        {0.5f, 0.5f, 0, kDt, 0.5f, 0},        // at the target: stays, rate state 0
        {0, -1, 0, 0, 0, 0},                  // a frozen frame changes nothing
    };
    for (const Case& c : cases) {
        float v = c.velocity;
        float r = SmoothDamp(c.current, c.target, v, 1.0f, c.dt);
        EXPECT_NEAR(r, c.result, 2e-5f) << "from " << c.current << " to " << c.target;
        EXPECT_NEAR(v, c.newVelocity, 2e-5f) << "from " << c.current << " to " << c.target;
    }
}

TEST(SmoothDampTest, AStepThatWouldPassTheTargetLandsOnIt) {
    float v = 50; // a rate state far too large for the remaining gap
    EXPECT_EQ(SmoothDamp(0.9f, 1.0f, v, 1.0f, kDt), 1.0f);
    EXPECT_EQ(v, 0.0f);
    // A tiny smoothing time is taken as 0.0001 s, not as zero (no division by zero).
    v = 0;
    EXPECT_TRUE(std::isfinite(SmoothDamp(0, 1, v, 0, kDt)));
}

class ThrottleTest : public LevelFixture {};

TEST_F(ThrottleTest, HoldingTheRightHalfRaisesTheMotorsTowardFullSpeedWithoutPassingIt) {
    SettledCar();
    CarOperator* op = Operator();
    ASSERT_TRUE(op->isStartMove());
    Press({1000, 200});
    float previous = 0, highest = 0;
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        ASSERT_GE(op->smoothValue(), previous) << "frame " << i;
        previous = op->smoothValue();
        highest = std::max(highest, LeftMotor());
        EXPECT_FLOAT_EQ(LeftMotor(), op->smoothValue() * 580);
        EXPECT_FLOAT_EQ(RightMotor(), LeftMotor());
    }
    // Smoothing time 1 s: after 5 s the throttle is all but full, and never more.
    EXPECT_GT(op->smoothValue(), 0.99f);
    EXPECT_LE(highest, 580.0f);
    EXPECT_GT(Part("CarBody")->position().x, -5.0f); // it drove off from -12
    Frames(1);
    EXPECT_EQ(Part("Driver")->gameObject()->GetComponent<eng::Animator>()->GetCurrentStateName(),
              "DriverCar");
}

TEST_F(ThrottleTest, ReleaseFromFullThrottleDiesAwayWithinAFractionOfASecond) {
    SettledCar();
    CarOperator* op = Operator();
    Press({1000, 200});
    Seconds(12);
    ASSERT_GT(op->smoothValue(), 0.9999f);
    Release({1000, 200});
    Frames(1);
    // The first release step: the left motor runs slightly above full, the right one slower.
    EXPECT_NEAR(LeftMotor() / 580, 1.016f, 0.002f);
    EXPECT_LT(RightMotor(), LeftMotor());
    EXPECT_NEAR(RightMotor() / 580, 0.884f, 0.003f);
    EXPECT_NEAR(op->smoothValue(), 0.76f, 0.005f);
    float left = LeftMotor(), right = RightMotor();
    for (int frame = 2; frame <= 11; ++frame) {
        Frames(1);
        EXPECT_LT(RightMotor(), LeftMotor()) << "frame " << frame;
        EXPECT_LT(LeftMotor(), left);
        EXPECT_LT(RightMotor(), right);
        left = LeftMotor();
        right = RightMotor();
    }
    EXPECT_LT(op->smoothValue(), 0.05f);
    EXPECT_GT(op->smoothValue(), 0.0f);
    Frames(1);
    EXPECT_EQ(Part("Driver")->gameObject()->GetComponent<eng::Animator>()->GetCurrentStateName(), "Standby");
}

TEST_F(ThrottleTest, PressingAgainResumesFromWhatIsLeft) {
    SettledCar();
    CarOperator* op = Operator();
    Press({1000, 200});
    Seconds(1);
    Release({1000, 200});
    Frames(3);
    float left = op->smoothValue();
    float rate = op->smoothVelocity();
    Press({1000, 200});
    Frames(1);
    float v = rate;
    EXPECT_NEAR(op->smoothValue(), SmoothDamp(left, 1, v, 1, kDt), 1e-5f);
}

TEST_F(ThrottleTest, TheMiddleColumnBelongsToTheRightHalf) {
    struct Case {
        int width;
        float x;
        bool forward;
    };
    // half = the nearest whole number to width / 2, the even one on a tie.
    const Case cases[] = {
        {1280, 639, false},    {1280, 640, true}, // even width: 640
        {1281, 639.5f, false}, {1281, 640, true}, // 640.5 -> 640
        {1283, 641, false},    {1283, 642, true}, // 641.5 -> 642
    };
    for (const Case& c : cases) {
        SettledCar();
        eng::Platform::SetScreenSize(c.width, 720);
        Press({c.x, 300});
        Frames(1);
        if (c.forward)
            EXPECT_GT(Operator()->smoothValue(), 0) << c.width << " at x " << c.x;
        else
            EXPECT_LT(Operator()->smoothValue(), 0) << c.width << " at x " << c.x;
        Release({c.x, 300});
        eng::World::Reset();
        eng::Input::Reset();
        eng::Platform::SetScreenSize(1280, 720);
    }
}

TEST_F(ThrottleTest, BackingUpWhileForbiddenKeepsTheThrottleAtZeroButStillShowsTheDriverBacking) {
    SettledCar();
    CarOperator* op = Operator();
    Send(SysConst::MVC_CarOperator_NoLeftRow);
    EXPECT_TRUE(op->forbidLeftMove());
    Press({100, 200});
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        EXPECT_EQ(op->smoothValue(), 0.0f);
        EXPECT_EQ(LeftMotor(), 0.0f);
        EXPECT_EQ(RightMotor(), 0.0f);
    }
    // The rate state kept moving toward reverse meanwhile.
    EXPECT_LT(op->smoothVelocity(), 0.0f);
    EXPECT_EQ(Part("Driver")->gameObject()->GetComponent<eng::Animator>()->GetCurrentStateName(), "BackCar");
    Send(SysConst::MVC_CarOperator_YesLeftRow);
    Frames(1);
    EXPECT_LT(op->smoothValue(), 0.0f);
    EXPECT_LT(LeftMotor(), 0.0f);
}
