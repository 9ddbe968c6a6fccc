// Roadside energy pickups and the road-energy flight: which colliders take a pickup, the single report
// after the rise, the endless spinners, a missing spinner, and the flight's report at its end.
#include <gtest/gtest.h>

#include <cmath>

#include "LevelFixture.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/EnergyCtr.h"
#include "game/level/RoadEnergyCtr.h"

namespace {

// Brings pickups and the bodies that touch them together by hand. ListenToHud collects the
// reported energy in _hud, and the tests count and time the reports there.
class EnergyPickupTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        ListenToHud();
    }

    /// A pickup at `position` with its trigger and (unless left out) both spinners.
    static eng::GameObject* MakePickup(eng::Vec2 position, bool spinners = true) {
        eng::GameObject* go = eng::GameObject::Create("EnergyPickup00");
        go->transform()->SetPosition({position.x, position.y, 0});
        go->AddComponent<eng::CircleCollider2D>()->SetRadius(0.55f);
        go->GetComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
        if (spinners) {
            eng::GameObject::Create("EnemyTip00")->transform()->SetParent(go->transform(), false);
            eng::GameObject::Create("EnemyTip01")->transform()->SetParent(go->transform(), false);
        }
        // Added last, because EnergyCtr looks for its spinners while it is being added: children
        // attached later would be reported as missing.
        go->AddComponent<EnergyCtr>();
        return go;
    }

    /// A weightless body with one collider tagged `tag`, parked at `position`.
    static eng::GameObject* MakeToucher(const std::string& tag, eng::Vec2 position, bool trigger = false) {
        eng::GameObject* go = eng::GameObject::Create("Toucher-" + tag);
        go->SetTag(tag);
        go->transform()->SetPosition({position.x, position.y, 0});
        auto* body = go->AddComponent<eng::Rigidbody2D>();
        // Without gravity the body stays where it was parked until a test moves it.
        body->SetGravityScale(0);
        auto* collider = go->AddComponent<eng::BoxCollider2D>();
        collider->SetSize({0.5f, 0.5f});
        collider->SetIsTrigger(trigger);
        return go;
    }

    // Sets the position at once, without a path between; the contact is noticed only in the frames
    // run afterwards.
    static void MoveTo(eng::GameObject* go, eng::Vec2 p) { go->transform()->SetPosition({p.x, p.y, 0}); }
};

} // namespace

TEST_F(EnergyPickupTest, OnlyTheVehiclesBodyOrSmallArmTakesAPickup) {
    struct Case {
        const char* tag;
        bool trigger;
        bool taken;
    };
    // The small arm's collider is a trigger and the body's is solid, yet both take the pickup.
    const Case cases[] = {{"Player", false, true},
                          {"SArm", true, true},
                          {"Box", false, false},
                          {"Enemy", false, false},
                          {"default", false, false}};
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Reports are counted per case, so those of the case before have to go.
        _hud.energy.clear();
        eng::GameObject* pickup = MakePickup({x, 1});
        // Parked four units above the pickup, out of its reach, so that the contact begins with
        // MoveTo and not at creation.
        eng::GameObject* toucher = MakeToucher(c.tag, {x, 5}, c.trigger);
        Frames(2);
        MoveTo(toucher, {x, 1});
        Seconds(1);
        EXPECT_EQ(pickup->GetComponent<EnergyCtr>()->isOver(), c.taken);
        EXPECT_EQ(pickup->activeSelf(), !c.taken);
        EXPECT_EQ(_hud.energy.size(), c.taken ? 1u : 0u);
        if (c.taken) {
            EXPECT_FLOAT_EQ(_hud.energy[0], 2.0f);
        }
        // The world is not reset between cases; ten units of distance keep earlier pickups and
        // bodies out of the next one.
        x += 10;
    }
}

TEST_F(EnergyPickupTest, TheEnergyArrivesAfterTheRiseAndThePickupGoesInTheSameStep) {
    eng::GameObject* pickup = MakePickup({0, 1});
    eng::GameObject* body = MakeToucher("Player", {0, 5});
    eng::GameObject* arm = MakeToucher("SArm", {0.3f, 5}, true);
    Frames(2);
    // Body and small arm enter together, and the body leaves and enters again during the rise.
    MoveTo(body, {0, 1});
    MoveTo(arm, {0.3f, 1});
    Frames(2);
    // Read up to two frames after the contact, which is why the arrival time below is allowed two
    // frames of error.
    const double takenAt = eng::Time::time();
    ASSERT_TRUE(pickup->GetComponent<EnergyCtr>()->isOver());
    MoveTo(body, {0, 6});
    Frames(3);
    // The pickup is already rising, so the body returns to its present height; at the old height
    // it could miss it.
    MoveTo(body, {0, pickup->transform()->position().y});
    Frames(10);
    // About 13 frames, or 0.22 s, have passed since the taking, less than half of the 0.5 s rise.
    EXPECT_TRUE(_hud.energy.empty());
    EXPECT_TRUE(pickup->activeSelf());
    EXPECT_GT(pickup->transform()->position().y, 1.0f); // on its way up
    Seconds(1);
    // Three entries, two by the body and one by the arm, still give a single report.
    ASSERT_EQ(_hud.energy.size(), 1u);
    EXPECT_FLOAT_EQ(_hud.energy[0], 2.0f);
    EXPECT_NEAR(_hud.energyTimes[0] - takenAt, 0.5, 2 * kFrame);
    EXPECT_FALSE(pickup->activeSelf());
    EXPECT_NEAR(pickup->transform()->position().y, 4.0f, 1e-3); // risen by 3
}

TEST_F(EnergyPickupTest, TheSpinnersTurnAFullCircleEverySixSecondsWithoutEnd) {
    eng::GameObject* pickup = MakePickup({0, 1});
    eng::Transform* tip = TransformExtension::FindRecursively(pickup, "EnemyTip01");
    Seconds(1.5);
    // A turn in 6 s is 60 degrees a second, so 1.5 s give 90, 4.5 s give 270 and 7.5 s give 450,
    // which folds to 90. Adding 360 before fmod brings negative angles into the same range.
    EXPECT_NEAR(std::fmod(tip->localEulerAngles().z + 360.0f, 360.0f), 90.0f, 2.0f);
    Seconds(3);
    EXPECT_NEAR(std::fmod(tip->localEulerAngles().z + 360.0f, 360.0f), 270.0f, 2.0f);
    Seconds(3); // 7.5 s: the second turn
    EXPECT_NEAR(std::fmod(tip->localEulerAngles().z + 360.0f, 360.0f), 90.0f, 2.0f);
}

TEST_F(EnergyPickupTest, APickupWithoutItsSpinnersIsReportedAndStillWorks) {
    eng::GameObject* pickup = MakePickup({0, 1}, false);
    // Read before any frame has run: both missing spinners are reported during creation, each by
    // its name.
    EXPECT_TRUE(eng::Log::Contains("has no spinner \"EnemyTip00\""));
    EXPECT_TRUE(eng::Log::Contains("has no spinner \"EnemyTip01\""));
    eng::GameObject* body = MakeToucher("Player", {0, 5});
    Frames(2);
    MoveTo(body, {0, 1});
    Seconds(1);
    EXPECT_FALSE(pickup->activeSelf());
    EXPECT_EQ(_hud.energy.size(), 1u);
}

TEST_F(EnergyPickupTest, ARoadEnergyFliesToItsPointShrinksAndThenReportsAGemsWorth) {
    eng::GameObject* go = eng::GameObject::Create("RoadEnergy");
    go->transform()->SetPosition({1, 1, 0});
    auto* road = go->AddComponent<RoadEnergyCtr>();
    Frames(1);
    road->MoveToTarget({5, 3, 0});
    // The flight lasts about 2 s: at 1.9 s nothing is reported and the object still has some size,
    // while at 2.1 s it has arrived, shrunk to nothing and reported.
    Seconds(1.9);
    EXPECT_TRUE(_hud.energy.empty());
    EXPECT_GT(go->transform()->localScale().x, 0.0f);
    Seconds(0.2);
    ASSERT_EQ(_hud.energy.size(), 1u);
    // Ten times the 2 that a roadside pickup brings.
    EXPECT_FLOAT_EQ(_hud.energy[0], 20.0f);
    EXPECT_NEAR(go->transform()->position().x, 5.0f, 1e-4);
    EXPECT_NEAR(go->transform()->position().y, 3.0f, 1e-4);
    EXPECT_NEAR(go->transform()->localScale().x, 0.0f, 1e-4);
}
