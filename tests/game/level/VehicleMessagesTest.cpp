// What the level's mechanisms and the HUD tell the vehicle over "MVC_CarOperator", and the bucket swipe.
#include "LevelFixture.h"
#include "engine/physics/Rigidbody2D.h"

// Puts a settled vehicle through messages sent by key and through fed pointer moves, then reads
// the operator's flags, the motors, the body and the bucket jaws. The tests look at some effects
// straight after a send, with no frame between, and run frames for those that need time. The
// bucket test builds a new vehicle for each swipe and clears the shared engine state itself.
class VehicleMessagesTest : public LevelFixture {};

// The speeds checked are 1.2 times the sent y and 0.7 times the sent x: {4, 10} gives 12 up at
// once and 2.8 sideways later, when the upward part is back at 0.
TEST_F(VehicleMessagesTest, ALaunchKicksUpAtOnceThenSidewaysAndHoldsTheVehicleUntilReleased) {
    SettledCar();
    CarOperator* op = Operator();
    auto* body = Part("CarBody")->gameObject()->GetComponent<eng::Rigidbody2D>();
    Press({1000, 200});
    Seconds(0.5);
    ASSERT_GT(LeftMotor(), 0);
    double sent = eng::Time::time();
    Send(SysConst::MVC_CarOperator_AddHVForce, eng::Vec2{4, 10});
    EXPECT_FALSE(op->isStartMove());
    EXPECT_EQ(LeftMotor(), 0.0f);
    EXPECT_EQ(RightMotor(), 0.0f);
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-5f);
    EXPECT_NEAR(body->velocity().y, 12.0f, 1e-4f);
    EXPECT_TRUE(body->freezeRotation());
    // Sideways 0.2 s later: found as the frame whose routine set it (no physics step since).
    int frames = 0;
    // The threshold of 1 lies between the 0 before the sideways kick and the 2.8 after it. The
    // limit of 30 frames lets a kick that never comes fail the checks below instead of looping
    // forever.
    while (body->velocity().x < 1 && frames < 30) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(eng::Time::time() - sent, 0.2, 1.5 * kFrame);
    EXPECT_NEAR(body->velocity().x, 2.8f, 1e-4f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 1e-4f);
    // Held: the motors stay at 0 although the right half is still pressed.
    Seconds(1);
    EXPECT_EQ(LeftMotor(), 0.0f);
    EXPECT_TRUE(body->freezeRotation());
    // Two separate holds are lifted one after the other: this key frees the rotation, and only the
    // driver state lets the motors run again.
    Send(SysConst::MVC_CarOperator_RecoverHVState);
    EXPECT_FALSE(body->freezeRotation());
    Frames(5);
    EXPECT_EQ(LeftMotor(), 0.0f); // unlocking does not let it drive
    Send(SysConst::MVC_CarOperator_DirverState, true);
    Frames(1);
    EXPECT_GT(LeftMotor(), 0.0f);
}

TEST_F(VehicleMessagesTest, EachKeyChangesItsOwnStateOnly) {
    SettledCar();
    CarOperator* op = Operator();
    Send(SysConst::MVC_CarOperator_DirverState, false);
    EXPECT_FALSE(op->isStartMove());
    Send(SysConst::MVC_CarOperator_DirverState, true);
    EXPECT_TRUE(op->isStartMove());
    Send(SysConst::MVC_CarOperator_NoLeftRow);
    EXPECT_TRUE(op->forbidLeftMove());
    Send(SysConst::MVC_CarOperator_YesLeftRow);
    EXPECT_FALSE(op->forbidLeftMove());
    // Recognised without effect, and unknown keys.
    Send(SysConst::MVC_CarOperator_CollectRoadEnergy);
    Send("MVC_CarOperator_Nonsense", 3);
    EXPECT_TRUE(op->isStartMove());
    EXPECT_FALSE(op->gameOver());
    // A value of the wrong type is refused with a log line, not converted.
    Send(SysConst::MVC_CarOperator_DirverState, 0);
    // Had the int 0 been converted to false, the vehicle would now be held, so a flag that is
    // still true shows the refusal.
    EXPECT_TRUE(op->isStartMove());
    EXPECT_TRUE(eng::Log::Contains("MVC_CarOperator_DirverState needs a bool"));
    Send(SysConst::MVC_CarOperator_AddHVForce, eng::Vec3{1, 2, 0});
    EXPECT_TRUE(op->isStartMove());
}

TEST_F(VehicleMessagesTest, HeldVehicleKeepsItsMotorsAtZeroAndGameOverFreezesThemWhereTheyAre) {
    SettledCar();
    Press({1000, 200});
    Seconds(1);
    Send(SysConst::MVC_CarOperator_DirverState, false);
    Frames(1);
    EXPECT_EQ(LeftMotor(), 0.0f);
    Send(SysConst::MVC_CarOperator_DirverState, true);
    Seconds(0.5);
    float speed = LeftMotor();
    ASSERT_GT(speed, 0);
    Send(SysConst::MVC_CarOperator_GameOver);
    // Letting go would normally make the motors die away. After game over they must keep exactly
    // the value read before it.
    Release({1000, 200});
    Seconds(1);
    EXPECT_TRUE(Operator()->gameOver());
    EXPECT_EQ(LeftMotor(), speed);
    EXPECT_EQ(RightMotor(), speed);
}

TEST_F(VehicleMessagesTest, AVerticalSwipeWorksTheBucketAndOtherSwipesDoNot) {
    struct Case {
        eng::Vec2 move;
        bool opens;
    };
    const Case cases[] = {
        {{0, 150}, true}, {{0, -150}, true}, {{150, 0}, false}, {{-150, 0}, false}, {{120, 120}, false}};
    for (const Case& c : cases) {
        SettledCar();
        eng::Vec2 from{900, 360};
        Press(from);
        Frames(1);
        for (int i = 1; i <= 4; ++i) {
            eng::Vec2 p = from + c.move * (i / 4.0f);
            // Here p counts y upward, while the pointer is fed 720 - y: the first step of {0, 150}
            // reaches 397.5 and is fed as 322.5.
            eng::Input::FeedPointer(0, p.x, 720 - p.y, true);
            Frames(1);
        }
        Frames(1);
        EXPECT_EQ(Operator()->bucketSeq().IsPlaying(), c.opens) << c.move.x << "," << c.move.y;
        // The jaws open to 22 degrees each way, then close.
        float up = 0, down = 0;
        // The jaws open and close again within these frames, so the widest angle is kept instead
        // of the last one. DeltaAngle turns a reading such as 338 into -22.
        for (int i = 0; i < 40; ++i) {
            Frames(1);
            up = std::max(up, eng::mathf::DeltaAngle(0, Part("BucketPointUp")->localEulerAngles().z));
            down = std::min(down, eng::mathf::DeltaAngle(0, Part("BucketPointDown")->localEulerAngles().z));
        }
        EXPECT_NEAR(up, c.opens ? 22 : 0, 0.3f);
        EXPECT_NEAR(down, c.opens ? -22 : 0, 0.3f);
        Release(from + c.move);
        Seconds(1);
        EXPECT_NEAR(eng::mathf::DeltaAngle(0, Part("BucketPointUp")->localEulerAngles().z), 0, 0.01f);
        // Each case builds its own vehicle, so world, input, gesture, tweens and listeners are
        // cleared here, or they would carry over into the next swipe.
        eng::World::Reset();
        eng::Input::Reset();
        eng::SwipeGesture::Reset();
        eng::Tweens::KillAll();
        MsgCenter::ClearALLMsgListener();
    }
}
