// The moving platform's node walks: back and forth, loop and once, waits, the step budget carried past a
// node, start-up flags and first sighting. Speed 50 at 0.02 s per step: a budget of 1 unit per step.
#include <optional>

#include "MechanismFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/MovingPlatform.h"
#include "game/level/VisibleBubbleUp.h"

namespace {

class MovingPlatformTest : public MechanismFixture {
protected:
    MovingPlatform* Platform(std::vector<eng::Vec3> nodes, std::vector<float> waits,
                             MovingPlatformType type = MovingPlatformType::BACK_FORTH,
                             eng::Vec2 at = {0, 0}) {
        eng::GameObject* go = Body("Platform", at, {2, 0.3f}, false);
        auto* platform = go->AddComponent<MovingPlatform>();
        platform->speed = 50;
        platform->platformType = type;
        platform->localNodes = std::move(nodes);
        platform->waitTimes = std::move(waits);
        platform->CallBackEvent.callBack.AddListener([this] { _arrivals.push_back(_step); });
        Frames(1); // Start
        return platform;
    }
    /// One physics step; returns the platform's x afterwards.
    float StepX(MovingPlatform* p) {
        ++_step;
        Steps(1);
        return p->transform()->position().x;
    }
    std::vector<float> Walk(MovingPlatform* p, int steps) {
        std::vector<float> xs;
        for (int i = 0; i < steps; ++i)
            xs.push_back(StepX(p));
        return xs;
    }

    int _step = 0;
    std::vector<int> _arrivals; // steps in which callBack fired
};

const std::vector<eng::Vec3> kABC = {{0, 0, 0}, {2.5f, 0, 0}, {4, 0, 0}};

struct WalkCase {
    const char* name;
    MovingPlatformType type;
    std::vector<float> waits;
    std::vector<float> xs;      // after each step
    std::vector<int> callBacks; // steps that fired callBack
};

class PlatformWalkTest : public MovingPlatformTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(PlatformWalkTest, WalksTheNodesStepByStep) {
    const WalkCase& c = GetParam();
    MovingPlatform* p = Platform(kABC, c.waits, c.type);
    std::vector<float> xs = Walk(p, static_cast<int>(c.xs.size()));
    for (size_t i = 0; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i], c.xs[i], 1e-4f) << "after step " << i + 1;
    EXPECT_EQ(_arrivals, c.callBacks);
}

// A node reached with budget to spare carries the platform on (B at 2.5 is passed in step 3 and the step
// ends at 3); a node hit exactly (C at 4 in step 4) counts as reached in the next step, which then spends
// its whole budget toward the following node.
INSTANTIATE_TEST_SUITE_P(
    Modes, PlatformWalkTest,
    ::testing::Values(
        // A→B→C→B→A→B…; callBack only on B and C going forward.
        WalkCase{"BackForth",
                 MovingPlatformType::BACK_FORTH,
                 {0, 0, 0},
                 {1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3},
                 {3, 5, 11}},
        // C→A goes straight back; arriving at A is a forward arrival.
        WalkCase{
            "Loop", MovingPlatformType::LOOP, {0, 0, 0}, {1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3}, {3, 5, 9, 11}},
        // Stops at C after calling back there.
        WalkCase{"Once", MovingPlatformType::ONCE, {0, 0, 0}, {1, 2, 3, 4, 4, 4, 4, 4}, {3, 5}},
        // A wait above 0.001 s ends the step at the node: 5 steps of 0.02 s for 0.09 s.
        WalkCase{"WaitAtB",
                 MovingPlatformType::BACK_FORTH,
                 {0, 0.09f, 0},
                 {1, 2, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 3.5f},
                 {3}},
        // A shorter wait lets the budget carry on, then holds the platform for the following step.
        WalkCase{"TinyWaitAtB", MovingPlatformType::BACK_FORTH, {0, 0.0005f, 0}, {1, 2, 3, 3, 4}, {3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovingPlatformTest, OnceStaysFinishedUntilReset) {
    MovingPlatform* p = Platform(kABC, {0, 0, 0}, MovingPlatformType::ONCE, {1, 1});
    Walk(p, 6);
    EXPECT_FALSE(p->started());
    EXPECT_EQ(p->current(), 2);
    EXPECT_EQ(p->next(), 2);
    p->StartMoving();
    EXPECT_NEAR(StepX(p), 5, 1e-4f); // started, but m_Current equals m_Next
    EXPECT_NEAR(StepX(p), 5, 1e-4f);
    p->ResetPlatform();
    EXPECT_EQ(p->transform()->position().x, 1.0f);
    EXPECT_TRUE(p->started());
    EXPECT_EQ(p->next(), 1);
    EXPECT_NEAR(StepX(p), 2, 1e-4f); // from the first node again
}

TEST_F(MovingPlatformTest, NodesAreTakenIntoTheWorldOnceAtStart) {
    eng::GameObject* go = Body("Platform", {10, 5}, {2, 0.3f}, false);
    go->transform()->SetLocalScale({2, 2, 1});
    auto* p = go->AddComponent<MovingPlatform>();
    p->localNodes = {{0, 0, 0}, {1, 0.5f, 0}};
    p->waitTimes = {0, 0};
    Frames(1);
    ASSERT_EQ(p->worldNode().size(), 2u);
    EXPECT_NEAR(p->worldNode()[1].x, 12, 1e-4f);
    EXPECT_NEAR(p->worldNode()[1].y, 6, 1e-4f);
    EXPECT_TRUE(go->GetComponent<eng::Rigidbody2D>()->isKinematic());
    Seconds(3);
    EXPECT_NEAR(p->worldNode()[1].x, 12, 1e-4f); // fixed while the platform travels
}

TEST_F(MovingPlatformTest, VelocityIsTheLastSubStepsDisplacement) {
    MovingPlatform* p = Platform({{0, 0, 0}, {0, 3.5f, 0}}, {0, 0});
    StepX(p);
    EXPECT_NEAR(p->Velocity().y, 1, 1e-5f);
    EXPECT_NEAR(p->transform()->position().y, 1, 1e-4f);
}

TEST_F(MovingPlatformTest, OneNodeNeverMoves) {
    MovingPlatform* p = Platform({{0, 0, 0}}, {0});
    EXPECT_EQ(p->current(), p->next());
    Walk(p, 10);
    EXPECT_EQ(p->transform()->position().x, 0.0f);
    EXPECT_TRUE(_arrivals.empty());
}

TEST_F(MovingPlatformTest, StartAndStopMovingSwitchAtAnyTime) {
    MovingPlatform* p = Platform(kABC, {0, 0, 0});
    StepX(p);
    p->StopMoving();
    EXPECT_NEAR(StepX(p), 1, 1e-4f);
    EXPECT_NEAR(StepX(p), 1, 1e-4f);
    p->StartMoving();
    EXPECT_NEAR(StepX(p), 2, 1e-4f);
}

TEST_F(MovingPlatformTest, NodesOnOnePointDoNotHangTheStep) {
    MovingPlatform* p = Platform({{0, 0, 0}, {0, 0, 0}}, {0, 0}, MovingPlatformType::LOOP);
    Walk(p, 3);
    EXPECT_EQ(p->transform()->position().x, 0.0f);
}

TEST_F(MovingPlatformTest, ShortWaitListsArePaddedWithAWarning) {
    MovingPlatform* p = Platform(kABC, {0});
    EXPECT_TRUE(eng::Log::Contains("fewer waitTimes than localNodes"));
    EXPECT_EQ(p->waitTimes.size(), 3u);
    EXPECT_EQ(Walk(p, 11).back(), 3.0f);
}

struct StartCase {
    const char* name;
    bool isMovingAtStart, onlyWhenVisible;
    bool startedAtStart, veryFirstStart;
};

class PlatformStartTest : public MovingPlatformTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(PlatformStartTest, StartFlags) {
    const StartCase& c = GetParam();
    eng::GameObject* go = Body("Platform", {0, 0}, {2, 0.3f}, false);
    auto* p = go->AddComponent<MovingPlatform>();
    p->localNodes = kABC;
    p->waitTimes = {0, 0, 0};
    p->isMovingAtStart = c.isMovingAtStart;
    p->startMovingOnlyWhenVisible = c.onlyWhenVisible;
    Frames(1);
    EXPECT_EQ(p->started(), c.startedAtStart);
    EXPECT_EQ(p->veryFirstStart(), c.veryFirstStart);
    EXPECT_EQ(p->current(), 0);
    EXPECT_EQ(p->next(), 1);
    EXPECT_EQ(p->dir(), 1);
}

INSTANTIATE_TEST_SUITE_P(Flags, PlatformStartTest,
                         ::testing::Values(StartCase{"MovesAtStart", true, false, true, true},
                                           StartCase{"WaitsForSighting", true, true, false, true},
                                           StartCase{"StoppedAtStart", false, false, false, false},
                                           StartCase{"StoppedAtStartAndNeverBySighting", false, true, false,
                                                     false}),
                         [](const auto& info) { return std::string(info.param.name); });

class PlatformSightingTest : public MovingPlatformTest {
protected:
    /// A platform far to the right of the camera, its picture on a child object.
    MovingPlatform* FarPlatform(bool isMovingAtStart) {
        _camera = eng::GameObject::Create("Main Camera");
        _camera->SetTag("MainCamera");
        _camera->transform()->SetPosition({0, 0, -10});
        _camera->AddComponent<eng::Camera>()->SetOrthographicSize(5);
        eng::GameObject* go = Body("Platform", {100, 0}, {2, 0.3f}, false);
        eng::GameObject* art = eng::GameObject::Create("Art", go->transform());
        art->AddComponent<eng::SpriteRenderer>()->SetSprite("Levels/Platform_Move");
        auto* p = go->AddComponent<MovingPlatform>();
        p->localNodes = kABC;
        p->waitTimes = {0, 0, 0};
        p->speed = 50;
        p->isMovingAtStart = isMovingAtStart;
        p->startMovingOnlyWhenVisible = true;
        Frames(1);
        return p;
    }
    eng::GameObject* _camera = nullptr;
};

TEST_F(PlatformSightingTest, WaitsUntilOneOfItsRenderersIsFirstSeen) {
    MovingPlatform* p = FarPlatform(true);
    ASSERT_NE(p->transform()->Find("Art")->gameObject()->GetComponent<VisibleBubbleUp>(), nullptr);
    Walk(p, 5);
    EXPECT_EQ(p->transform()->position().x, 100.0f);
    _camera->transform()->SetPosition({100, 0, -10});
    Frames(1); // seen at the end of this frame
    EXPECT_TRUE(p->started());
    EXPECT_FALSE(p->veryFirstStart());
    EXPECT_NEAR(StepX(p), 101, 1e-4f);
    // Only the first sighting starts it.
    p->StopMoving();
    _camera->transform()->SetPosition({-100, 0, -10});
    Frames(2);
    _camera->transform()->SetPosition({100, 0, -10});
    Frames(2);
    EXPECT_FALSE(p->started());
}

TEST_F(PlatformSightingTest, NotMovingAtStartIsNeverStartedBySighting) {
    MovingPlatform* p = FarPlatform(false);
    _camera->transform()->SetPosition({100, 0, -10});
    Frames(3);
    EXPECT_FALSE(p->started());
    EXPECT_EQ(p->transform()->position().x, 100.0f);
    p->StartMoving();
    EXPECT_NEAR(StepX(p), 101, 1e-4f);
}

} // namespace
