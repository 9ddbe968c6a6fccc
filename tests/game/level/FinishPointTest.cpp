// The finish point, built from the first level's authored finish: the hold of the vehicle, the firework,
// the bed slots, the timing of the completion with no and with four boxes, boxes out of reach, and a
// second arrival.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "LevelFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/BoxCtr.h"
#include "game/level/GameEndPoint.h"

namespace {

class FinishPointTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        MakeLevel(false);
        ListenToHud();
        MsgCenter::AddMsgListener(SysConst::MVC_CarOperator, [this](const MessageData& d) {
            if (d.Key == SysConst::MVC_CarOperator_DirverState) {
                holds.push_back(*d.ValuesAs<bool>());
                holdTimes.push_back(eng::Time::time());
            }
        });
        const std::string file = std::string(DG_SOURCE_DIR) + "/assets/Scenes/FirstBattleScene.json";
        nlohmann::json scene = nlohmann::json::parse(std::ifstream(file));
        for (const auto& node : scene["objects"])
            if (node.value("name", "") == "GameEndPoint")
                finishObject = eng::ObjectBuilder::Build(node, nullptr, file);
        ASSERT_NE(finishObject, nullptr);
        finish = finishObject->GetComponent<GameEndPoint>();
        ASSERT_NE(finish, nullptr);
        Frames(2);
    }

    /// A stand-in vehicle left of the finish: root > body (weightless) > cab collider tagged "Player", and
    /// `boxes` boxes in its hopper (the first `farBoxes` of them left far behind).
    void MakeVehicle(int boxes, int farBoxes = 0) {
        vehicle = eng::GameObject::Create("PlayerCar");
        // Boxes left behind come first in the vehicle's hierarchy, so they take the first indices.
        for (int i = 0; i < farBoxes; ++i)
            MakeBox(vehicle->transform(), {FinishX() - 20 - i, 1, 0});
        eng::GameObject* body = eng::GameObject::Create("CarBody");
        body->transform()->SetParent(vehicle->transform(), false);
        body->transform()->SetPosition({FinishX() - 3, 1.5f, 0});
        body->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
        eng::GameObject* cab = eng::GameObject::Create("CabCollider");
        cab->SetTag("Player");
        cab->transform()->SetParent(body->transform(), false);
        cab->AddComponent<eng::BoxCollider2D>()->SetSize({1.1f, 0.9f});
        eng::GameObject* hopper = eng::GameObject::Create("CarHopper");
        hopper->transform()->SetParent(body->transform(), false);
        for (int i = farBoxes; i < boxes; ++i)
            MakeBox(hopper->transform(), {FinishX() - 3.5f + 0.1f * i, 1.6f, 0});
        Frames(2);
    }
    void MakeBox(eng::Transform* parent, eng::Vec3 position) {
        eng::GameObject* box = eng::GameObject::Create("Box" + std::to_string(boxObjects.size()));
        box->transform()->SetParent(parent, false);
        box->transform()->SetPosition(position);
        box->AddComponent<eng::Rigidbody2D>()->SetSimulated(false); // carried: held by the hopper
        box->AddComponent<eng::BoxCollider2D>()->SetSize({0.48f, 0.48f});
        box->AddComponent<BoxCtr>();
        boxObjects.push_back(box);
    }
    /// Moves the vehicle's body to just inside the finish area.
    void Arrive() {
        Part("CarBody")->SetPosition({FinishX() + 0.6f, 1.8f, 0});
        Frames(2);
        ASSERT_FALSE(holds.empty());
    }
    eng::Transform* Part(const char* name) const {
        return TransformExtension::FindRecursively(vehicle, name);
    }
    eng::Transform* FinishPart(const char* name) const {
        return TransformExtension::FindRecursively(finishObject, name);
    }
    float FinishX() const { return finishObject->transform()->position().x; }
    /// Seconds from the first arrival to completion message `i`, or -1 before it came.
    double CompletedAfterArrival(size_t i = 0) const { return i < completions.size() ? completions[i] : -1; }
    void RecordCompletions() {
        MsgCenter::AddMsgListener(SysConst::MVC_BattlePanel, [this](const MessageData& d) {
            if (d.Key == SysConst::MVC_BattlePanel_CompleteGame)
                completions.push_back(eng::Time::time() - holdTimes.at(0));
        });
    }
    float MotorSpeed(const char* wheel) const {
        return FinishPart(wheel)->gameObject()->GetComponent<eng::WheelJoint2D>()->motor().motorSpeed;
    }

    eng::GameObject* finishObject = nullptr;
    GameEndPoint* finish = nullptr;
    eng::GameObject* vehicle = nullptr;
    std::vector<eng::GameObject*> boxObjects;
    std::vector<bool> holds;
    std::vector<double> holdTimes;
    std::vector<double> completions;
};

} // namespace

TEST(FinishSlots, ThreeBoxesToARowGoingLeftThenASecondRowHalfAUnitHigher) {
    struct Case {
        int index;
        float x, y;
    };
    const Case cases[] = {{0, 0, 0},    {1, -0.6f, 0},    {2, -1.2f, 0},
                          {3, 0, 0.5f}, {4, -0.6f, 0.5f}, {7, -2.4f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        eng::Vec3 offset = GameEndPoint::SlotOffset(c.index);
        EXPECT_NEAR(offset.x, c.x, 1e-5);
        EXPECT_NEAR(offset.y, c.y, 1e-5);
        EXPECT_EQ(offset.z, 0);
    }
}

TEST_F(FinishPointTest, WithoutBoxesTheVehicleIsHeldTheFireworkStartsAndCompletionFollowsSixSecondsLater) {
    RecordCompletions();
    EXPECT_FALSE(FinishPart("PurplePS")->gameObject()->activeSelf());
    MakeVehicle(0);
    Arrive();
    EXPECT_EQ(holds, std::vector<bool>{false});
    EXPECT_TRUE(FinishPart("PurplePS")->gameObject()->activeSelf());
    Seconds(5.5);
    EXPECT_FLOAT_EQ(MotorSpeed("LeftWheel"), GameEndPoint::kDriveOffSpeed); // driving off since 4 s
    EXPECT_FLOAT_EQ(MotorSpeed("MiddleWheel"), GameEndPoint::kDriveOffSpeed);
    EXPECT_FLOAT_EQ(MotorSpeed("RightWheel"), GameEndPoint::kDriveOffSpeed);
    EXPECT_EQ(CompletedAfterArrival(), -1);
    Seconds(1);
    EXPECT_NEAR(CompletedAfterArrival(), 6.0, 3 * kFrame);
    EXPECT_EQ(holds, std::vector<bool>{false}); // nothing lets the vehicle go again
}

TEST_F(FinishPointTest, FourBoxesLandInTheirBedSlotsAndCompletionFollowsSixPointEightSecondsLater) {
    RecordCompletions();
    MakeVehicle(4);
    const eng::Vec3 slot0 = FinishPart("Point01")->position();
    Arrive();
    ASSERT_EQ(finish->BoxCtrs().size(), 4u);
    // Each box flies for 3 s, starting 1 s after arrival and 0.2 s after the one before.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        eng::GameObject* box = boxObjects[i];
        Seconds(i == 0 ? 1.1 : 0.2);
        EXPECT_EQ(box->transform()->parent(), finishObject->transform());
        EXPECT_FALSE(box->GetComponent<eng::Rigidbody2D>()->simulated()); // out of the simulation in flight
    }
    Seconds(2.95); // just past the last landing, 1 s + 0.6 s + 3 s after arrival
    const eng::Vec3 last = boxObjects[3]->transform()->position();
    EXPECT_NEAR(last.x, slot0.x, 0.1); // box 3 has just landed above the bed's first slot
    EXPECT_NEAR(last.y, slot0.y + 0.5f, 0.1);
    // The bottom row has settled onto the bed meanwhile, going left from the first slot.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const eng::Vec3 p = boxObjects[i]->transform()->position();
        EXPECT_NEAR(p.x, slot0.x + GameEndPoint::SlotOffset(i).x, 0.1);
        EXPECT_NEAR(p.y, slot0.y, 0.3);
        EXPECT_TRUE(boxObjects[i]->GetComponent<eng::Rigidbody2D>()->simulated());
    }
    Seconds(3);
    EXPECT_NEAR(CompletedAfterArrival(), 6.8, 3 * kFrame);
}

TEST_F(FinishPointTest, ABoxLeftBehindIsNotMovedAndTheOthersKeepTheSlotsOfTheirIndex) {
    RecordCompletions();
    MakeVehicle(2, 1); // box 0 far behind, box 1 in the hopper
    const eng::Vec3 slot1 = FinishPart("Point01")->position() + GameEndPoint::SlotOffset(1);
    const eng::Vec3 farAway = boxObjects[0]->transform()->position();
    Arrive();
    Seconds(1 + 3.1);
    EXPECT_EQ(boxObjects[0]->transform()->position().x, farAway.x);
    EXPECT_NE(boxObjects[0]->transform()->parent(), finishObject->transform());
    EXPECT_NEAR(boxObjects[1]->transform()->position().x, slot1.x, 0.15);
    Seconds(3);
    EXPECT_NEAR(CompletedAfterArrival(), 6.2, 3 * kFrame);
}

TEST_F(FinishPointTest, ASecondArrivalDuringTheFinishRunsTheFinishAgain) {
    RecordCompletions();
    MakeVehicle(0);
    Arrive();
    Seconds(2);
    Part("CarBody")->SetPosition({FinishX() - 6, 1.8f, 0}); // out and in again
    Frames(3);
    Part("CarBody")->SetPosition({FinishX() + 0.6f, 1.8f, 0});
    Frames(3);
    EXPECT_EQ(holds, (std::vector<bool>{false, false}));
    Seconds(7);
    EXPECT_NEAR(CompletedAfterArrival(0), 6.0, 3 * kFrame);
    EXPECT_GT(CompletedAfterArrival(1), 7.9);
}

TEST_F(FinishPointTest, OtherCollidersAreIgnored) {
    eng::GameObject* box = eng::GameObject::Create("LooseBox");
    box->SetTag("Box");
    box->transform()->SetPosition({FinishX() + 1, 2, 0});
    box->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
    box->AddComponent<eng::BoxCollider2D>()->SetSize({0.8f, 0.8f});
    Seconds(1);
    EXPECT_TRUE(holds.empty());
    EXPECT_FALSE(FinishPart("PurplePS")->gameObject()->activeSelf());
}

// The assembled vehicle has five colliders tagged "Player" (body, cab, the hopper's bottom and sides), which
// enter the area one after another as it drives in: one arrival is still one finish.
TEST_F(FinishPointTest, AnAssembledVehicleDrivingInIsOneFinish) {
    RecordCompletions();
    Model_CarDataProxy::Instance().CurrentCarDataModel =
        Model_CarDataModel("Body02", "Wheel01", "Wheel01", "Arm00", "SArm00", "Bucket02");
    eng::GameObject::Create("CarPropertyManager")->AddComponent<CarPropertyManager>();
    Frames(1);
    ASSERT_NE(Car(), nullptr);
    int playerColliders = 0;
    std::vector<eng::Collider2D*> colliders;
    Car()->GetComponentsInChildren<eng::Collider2D>(colliders, true);
    for (eng::Collider2D* c : colliders)
        playerColliders += c->gameObject()->CompareTag("Player");
    ASSERT_GT(playerColliders, 1);
    Car()->transform()->SetPosition({FinishX() - 8, 1, 0.5f});
    Seconds(2);
    Press({1100, 360}); // forward
    for (int i = 0; i < 60 * 15 && holds.empty(); ++i)
        Frames(1);
    ASSERT_FALSE(holds.empty()) << "the vehicle never reached the finish";
    Seconds(1);
    Release({1100, 360});
    Seconds(8);
    EXPECT_EQ(holds, std::vector<bool>{false});
    EXPECT_EQ(completions.size(), 1u);
}
