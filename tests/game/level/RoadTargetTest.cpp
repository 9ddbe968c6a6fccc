// Touching a road target: the approach to the arm's reach, the state of a collection, the gem of an energy
// object, a box carried into the hopper.
#include <cmath>

#include "LevelFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioBackend.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

eng::Vec2 Dir(float degrees) {
    return {std::cos(degrees * eng::kDeg2Rad), std::sin(degrees * eng::kDeg2Rad)};
}

float Angle(eng::Vec2 a, eng::Vec2 b) {
    return std::acos(eng::Vec2::Dot(a, b) / (a.Length() * b.Length())) * eng::kRad2Deg;
}

/// An energy object with one target per point (tagged `tag`, a trigger box, an inactive mask below it),
/// `baseMasks` masks that are always on, the hint "LightTip" and the sparkle "GemPS".
eng::GameObject* Energy(const std::string& tag, const std::vector<eng::Vec2>& points, int baseMasks) {
    eng::GameObject* energy = eng::GameObject::Create("Energy");
    energy->transform()->SetPosition({points[0].x, points[0].y, 0});
    eng::GameObject::Create("LightTip", energy->transform());
    eng::GameObject::Create("GemPS", energy->transform())->SetActive(false);
    for (int i = 0; i < baseMasks; ++i)
        eng::GameObject::Create("BaseMask", energy->transform())->AddComponent<eng::SpriteMask>();
    for (size_t i = 0; i < points.size(); ++i) {
        eng::GameObject* target = eng::GameObject::Create("Target" + std::to_string(i), energy->transform());
        target->SetTag(tag);
        target->transform()->SetPosition({points[i].x, points[i].y, 0});
        auto* box = target->AddComponent<eng::BoxCollider2D>();
        box->SetSize({0.5f, 0.5f});
        box->SetIsTrigger(true);
        eng::GameObject* hole = eng::GameObject::Create("Hole", target->transform());
        hole->AddComponent<eng::SpriteMask>();
        hole->SetActive(false);
    }
    return energy;
}

int Played(const std::string& clip) {
    int n = 0;
    for (const eng::AudioPlayRecord& p : eng::Audio::Recording()->plays())
        n += p.clip == clip;
    return n;
}

eng::GameObject* Child(eng::GameObject* go, const char* name) {
    eng::Transform* t = go->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
}

} // namespace

class RoadTargetTest : public LevelFixture {
protected:
    eng::Vec2 Arm() { return Part("ArmPoint")->position().xy(); }
    float Reach() { return Operator()->standOffDistance(); }
    /// A point `reach + extra` from the arm, up and ahead of it, clear of the vehicle's own colliders.
    eng::Vec2 Ahead(float extra, float degrees = 40) { return Arm() + Dir(degrees) * (Reach() + extra); }
    /// Runs frames until the collection starts; the time it started.
    double UntilCollecting(double limit = 10) {
        for (int i = 0; i < limit * 60 && !Operator()->isCollecting(); ++i)
            Frames(1);
        return eng::Time::time();
    }
    std::string DriverState() {
        return Part("Driver")->gameObject()->GetComponent<eng::Animator>()->GetCurrentStateName();
    }
};

TEST_F(RoadTargetTest, TheReachIsTheArmToRePointDistance) {
    SettledCar();
    EXPECT_NEAR(Reach(), eng::Vec2::Distance(Arm(), Part("RePoint")->position().xy()), 1e-4f);
    EXPECT_GT(Reach(), 2.0f);
}

TEST_F(RoadTargetTest, TheApproachSpeedFollowsTheDistanceError) {
    struct Case {
        const char* what;
        eng::Vec2 offset; // from the arm, in reach units along 40 degrees unless `behind`
        float extra;
        bool behind;
        float motor;
    };
    const Case cases[] = {
        {"far too far", {}, 1.0f, false, 420},    // error clamped to 0.6
        {"a little far", {}, 0.05f, false, 70},   // error clamped up to 0.1
        {"too close", {}, -0.3f, false, -210},    // backs off in proportion
        {"passed", {-0.5f, 2.0f}, 0, true, -560}, // the arm is right of the target
    };
    for (const Case& c : cases) {
        SettledCar();
        ListenToHud();
        eng::Vec2 at = c.behind ? Arm() + c.offset : Ahead(c.extra);
        Energy("FloorEnergy", {at}, 1);
        Frames(1);
        TapWorld(at);
        EXPECT_TRUE(Operator()->isHitRoadTarget()) << c.what;
        EXPECT_FALSE(Operator()->isCollecting()) << c.what;
        Frames(1);
        EXPECT_NEAR(LeftMotor(), c.motor, 3.0f) << c.what;
        EXPECT_EQ(RightMotor(), LeftMotor()) << c.what;
        EXPECT_GE(_hud.driverStates, 1) << c.what;
        eng::World::Reset();
        eng::Input::Reset();
        MsgCenter::ClearALLMsgListener();
        _hud = {};
    }
}

TEST_F(RoadTargetTest, ATargetAlreadyAtReachStartsAtTheNextFrameWithoutApproaching) {
    SettledCar();
    ListenToHud();
    eng::Vec2 at = Ahead(0);
    eng::GameObject* energy = Energy("FloorEnergy", {at}, 1);
    Frames(1);
    Press(ScreenOf(at));
    Frames(1);
    // Selected: the floor energy's hint is hidden.
    EXPECT_TRUE(Operator()->isHitRoadTarget());
    EXPECT_FALSE(Operator()->isCollecting());
    EXPECT_FALSE(Child(energy, "LightTip")->activeSelf());
    Frames(1);
    EXPECT_TRUE(Operator()->isCollecting());
    EXPECT_EQ(_hud.driverStates, 0);
    EXPECT_EQ(LeftMotor(), 0.0f);
    EXPECT_NEAR(Operator()->armAngle(), Angle(at - Arm(), Part("RePoint")->position().xy() - Arm()), 0.2f);
}

TEST_F(RoadTargetTest, FloorEnergyIsDugRevealedAndItsGemReachesTheHudTwoSecondsAfterRelease) {
    SettledCar();
    ListenToHud();
    eng::Vec2 at = Ahead(0.4f);
    eng::GameObject* energy = Energy("FloorEnergy", {at}, 1);
    eng::GameObject* target = Child(energy, "Target0");
    const eng::Vec3 dugAt = energy->transform()->position();
    Frames(1);
    TapWorld(at);
    double start = UntilCollecting();
    ASSERT_TRUE(Operator()->isCollecting());
    float angle = Operator()->armAngle();
    ASSERT_GT(angle, 10.0f);
    // The arm swings down (floor form) over 0.8 s.
    Seconds(0.85);
    EXPECT_NEAR(eng::mathf::DeltaAngle(0, Part("ArmPoint")->localEulerAngles().z), -angle, 0.5f);
    EXPECT_NEAR(Part("SArmPoint")->localEulerAngles().z, 15, 0.5f);
    // The bucket works twice (1.2 s), then the hole shows and the target can no longer be hit; each bite
    // is heard (the first with the gem's chime).
    Seconds(1.3);
    EXPECT_EQ(Played(SysConst::ASSET_AUDIO_BA_GETGEMSTONE), 1);
    EXPECT_EQ(Played(SysConst::ASSET_AUDIO_BA_SCOOP), 1);
    EXPECT_TRUE(Child(target, "Hole")->activeSelf());
    EXPECT_FALSE(target->GetComponent<eng::BoxCollider2D>()->enabled());
    EXPECT_FALSE(Child(energy, "GemPS")->activeSelf());
    // 2.5 s in: the gem is released and flies; the collection ends at 3.5 s while it is on its way.
    Seconds(0.45);
    EXPECT_TRUE(Child(energy, "GemPS")->activeSelf());
    EXPECT_TRUE(_hud.energy.empty());
    while (Operator()->isCollecting())
        Frames(1);
    EXPECT_NEAR(eng::Time::time() - start, 3.5, 2 * kFrame);
    EXPECT_FALSE(Operator()->isHitRoadTarget());
    EXPECT_NEAR(eng::mathf::DeltaAngle(0, Part("ArmPoint")->localEulerAngles().z), 0, 0.01f);
    EXPECT_TRUE(_hud.energy.empty());
    Seconds(1.2);
    ASSERT_EQ(_hud.energy.size(), 1u);
    EXPECT_EQ(_hud.energy[0], 20.0f);
    EXPECT_NEAR(_hud.energyTimes[0] - start, 4.5, 2 * kFrame);
    EXPECT_FALSE(Child(energy, "GemPS")->activeSelf());
    // The gem flew and shrank to nothing; the dug ground stays where it was.
    EXPECT_NEAR(Child(energy, "GemPS")->transform()->localScale().x, 0.0f, 1e-4f);
    EXPECT_NEAR(energy->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(eng::Vec3::Distance(energy->transform()->position(), dugAt), 0.0f, 1e-4f);
    // Without a HUD the gem flies to the world point under the screen's corner.
    eng::Vec3 corner = eng::Camera::main()->ScreenToWorldPoint({0, 0, 0});
    EXPECT_NEAR(Child(energy, "GemPS")->transform()->position().x, corner.x, 0.05f);
    Frames(1);
    EXPECT_EQ(DriverState(), "HappyCar");
}

TEST_F(RoadTargetTest, OnlyTheScoopThatUncoversTheSecondMaskReleasesTheGem) {
    SettledCar();
    ListenToHud();
    eng::Vec2 first = Ahead(0, 40), second = Ahead(0, 55);
    eng::GameObject* energy = Energy("FloorEnergy", {first, second}, 0);
    Frames(1);
    TapWorld(first);
    UntilCollecting();
    Seconds(5);
    EXPECT_FALSE(Operator()->isHitRoadTarget());
    EXPECT_TRUE(_hud.energy.empty());
    EXPECT_FALSE(Child(energy, "GemPS")->activeSelf());
    // A dug target cannot be selected again.
    TapWorld(first);
    EXPECT_FALSE(Operator()->isHitRoadTarget());
    TapWorld(second);
    ASSERT_TRUE(Operator()->isHitRoadTarget());
    double start = UntilCollecting();
    Seconds(5);
    ASSERT_EQ(_hud.energy.size(), 1u);
    EXPECT_NEAR(_hud.energyTimes[0] - start, 4.5, 2 * kFrame);
}

TEST_F(RoadTargetTest, CliffEnergySwingsTheArmUpAndCheersAtRelease) {
    SettledCar();
    ListenToHud();
    eng::Vec2 at = Ahead(0);
    Energy("CliffEnergy", {at}, 1);
    Frames(1);
    TapWorld(at);
    double start = UntilCollecting();
    float angle = Operator()->armAngle();
    Seconds(0.85);
    EXPECT_NEAR(Part("ArmPoint")->localEulerAngles().z, angle, 0.5f);
    Seconds(1.7); // 2.55 s in: released, the driver cheers
    EXPECT_EQ(DriverState(), "HappyCar");
    Seconds(2.5);
    ASSERT_EQ(_hud.energy.size(), 1u);
    EXPECT_NEAR(_hud.energyTimes[0] - start, 4.5, 2 * kFrame);
}

TEST_F(RoadTargetTest, StopCollectStateFreesTheVehicleAtOnceWhileTheTweensPlayOn) {
    SettledCar();
    eng::Vec2 at = Ahead(0);
    Energy("FloorEnergy", {at}, 1);
    Frames(1);
    TapWorld(at);
    UntilCollecting();
    Seconds(0.3);
    Send(SysConst::MVC_CarOperator_StopCollectState);
    EXPECT_FALSE(Operator()->isHitRoadTarget());
    EXPECT_FALSE(Operator()->isCollecting());
    float z = eng::mathf::DeltaAngle(0, Part("ArmPoint")->localEulerAngles().z);
    Seconds(0.3);
    EXPECT_LT(eng::mathf::DeltaAngle(0, Part("ArmPoint")->localEulerAngles().z), z - 1); // still swinging
    // The player drives again meanwhile.
    Press({1000, 200});
    Frames(2);
    EXPECT_GT(Operator()->smoothValue(), 0.0f);
}

TEST_F(RoadTargetTest, APressOnNothingOrAnotherTagLeavesTheVehicleFree) {
    SettledCar();
    eng::Vec2 at = Ahead(0);
    eng::GameObject* other = Energy("Untagged", {at}, 1);
    Frames(1);
    TapWorld(at + eng::Vec2{0, 3});
    EXPECT_FALSE(Operator()->isHitRoadTarget());
    TapWorld(at);
    EXPECT_FALSE(Operator()->isHitRoadTarget());
    EXPECT_TRUE(Child(other, "LightTip")->activeSelf());
}

TEST_F(RoadTargetTest, ATargetWhoseTagChangedBeforeArrivalHaltsTheVehicleUntilStopCollectState) {
    SettledCar();
    eng::Vec2 at = Ahead(0.5f);
    eng::GameObject* target = Child(Energy("FloorEnergy", {at}, 1), "Target0");
    Frames(1);
    TapWorld(at);
    ASSERT_TRUE(Operator()->isHitRoadTarget());
    target->SetTag("Untagged");
    UntilCollecting();
    ASSERT_TRUE(Operator()->isCollecting());
    Seconds(5);
    EXPECT_TRUE(Operator()->isCollecting());
    EXPECT_EQ(LeftMotor(), 0.0f);
    Press({1000, 200});
    Seconds(0.5);
    EXPECT_EQ(LeftMotor(), 0.0f); // the player's throttle is ignored
    Send(SysConst::MVC_CarOperator_StopCollectState);
    Frames(2);
    EXPECT_GT(LeftMotor(), 0.0f);
}

TEST_F(RoadTargetTest, ABoxIsGrippedAndDroppedIntoTheHopperWhereItRidesAsABody) {
    SettledCar();
    // A box on the ground at the arm's reach.
    eng::Vec2 arm = Arm();
    float dy = arm.y - 0.4f;
    eng::Vec2 at{arm.x + std::sqrt(Reach() * Reach() - dy * dy), 0.4f};
    eng::GameObject* box = eng::GameObject::Create("Box");
    box->SetTag("Box");
    box->transform()->SetPosition({at.x, at.y, 0});
    auto* body = box->AddComponent<eng::Rigidbody2D>();
    body->SetMass(0.4f);
    box->AddComponent<eng::BoxCollider2D>()->SetSize({0.8f, 0.8f});
    eng::GameObject* tip = eng::GameObject::Create("LightTip", box->transform());
    Seconds(0.5);
    TapWorld(box->transform()->position().xy());
    ASSERT_TRUE(Operator()->isHitRoadTarget());
    EXPECT_FALSE(tip->activeSelf());
    double start = UntilCollecting();
    ASSERT_TRUE(Operator()->isCollecting());
    EXPECT_EQ(box->tag(), "default");
    EXPECT_FALSE(body->simulated());
    // Gripped after the swing (0.7 s), the bucket's tilt (0.3 s) and its opening and closing (0.9 s).
    Seconds(2.0);
    EXPECT_EQ(box->transform()->parent(), Part("BoxPoint"));
    Seconds(1.3); // dropped at 3.2 s
    EXPECT_EQ(box->transform()->parent(), Part("CarHopper"));
    EXPECT_FALSE(body->simulated());
    while (Operator()->isCollecting())
        Frames(1);
    EXPECT_NEAR(eng::Time::time() - start, 4.2, 2 * kFrame);
    EXPECT_TRUE(body->simulated());
    Frames(1);
    EXPECT_EQ(DriverState(), "HappyCar");
    EXPECT_NEAR(box->transform()->localScale().x, 0.6f, 1e-3f);
    // It rests in the hopper's bin and cannot be chosen again.
    Seconds(1);
    eng::Vec3 inBin = box->transform()->localPosition();
    EXPECT_LT(std::fabs(inBin.x), 0.5f);
    EXPECT_LT(std::fabs(inBin.y), 0.5f);
    TapWorld(box->transform()->position().xy());
    EXPECT_FALSE(Operator()->isHitRoadTarget());
}
