// The follow camera: it takes its target's view at once, then glides after it with its damping, and hands
// its view and orthographic size to the main camera.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/FollowCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {
// Sets up a tagged main camera at depth -10, a target at an object of its own and a follower on a
// third. The follower has no target yet, so each case decides when following starts.
class FollowCameraTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* main = GameObject::Create("Main Camera");
        main->SetTag("MainCamera");
        main->transform()->SetPosition({0, 0, -10});
        _camera = main->AddComponent<Camera>();
        _target = GameObject::Create("Target")->transform();
        _follow = GameObject::Create("2DCMvcam")->AddComponent<FollowCamera>();
    }
    // Reads the main camera and not the follower, so the checks cover the hand-over too.
    Vec3 View() const { return _camera->transform()->position(); }

    Camera* _camera = nullptr;
    Transform* _target = nullptr;
    FollowCamera* _follow = nullptr;
};
} // namespace

TEST_F(FollowCameraTest, TheFirstViewIsTakenAtOnceAndTheCameraKeepsItsDepth) {
    _target->SetPosition({30, 4, 0});
    _follow->SetOffset({1, 0.5f, 0});
    _follow->SetFollow(_target);
    // The offset is added to the target, 30 + 1 and 4 + 0.5, while z stays the camera's -10
    // although the target is at 0.
    Frames(1);
    EXPECT_NEAR(View().x, 31, 1e-4f);
    EXPECT_NEAR(View().y, 4.5f, 1e-4f);
    EXPECT_EQ(View().z, -10);
}

TEST_F(FollowCameraTest, DampingClosesNinetyNinePercentOfAGapInItsTime) {
    // The gap left after t seconds is 0.01^(t / damping) of the whole. With damping 0.5, 30 frames
    // leave 10 * 0.01 = 0.1, hence 9.9; the y axis with damping 1 is at half its time and leaves
    // 10 * 0.1 = 1, hence 9.0.
    struct Case {
        Vec2 damping;
        int frames; // frames of the damping time at 60 fps
    };
    for (Case c : {Case{{0.5f, 1.0f}, 30}, Case{{0.25f, 0.25f}, 15}}) {
        _target->SetPosition({0, 0, 0});
        _follow->SetDamping(c.damping);
        // Setting the target again makes the view jump to it, so the second round starts from 0
        // and not from the 10 where the first ended.
        _follow->SetFollow(_target);
        Frames(1);
        _target->SetPosition({10, 10, 0});
        Frames(1);
        EXPECT_GT(View().x, 0.0f);
        EXPECT_LT(View().x, 10.0f);
        Frames(c.frames - 1);
        EXPECT_NEAR(View().x, 9.9f, 0.02f) << c.damping.x;
        // The slower axis lags behind in proportion.
        if (c.damping.y > c.damping.x) {
            EXPECT_NEAR(View().y, 9.0f, 0.02f); // 90% at half its time
        }
        // Ten seconds are at least ten damping times on either axis.
        Frames(600);
        EXPECT_NEAR(View().x, 10, 1e-3f);
        EXPECT_NEAR(View().y, 10, 1e-3f);
    }
}

TEST_F(FollowCameraTest, ZeroDampingFollowsRigidly) {
    _follow->SetDamping({0, 0});
    _follow->SetFollow(_target);
    Frames(1);
    for (int i = 1; i <= 5; ++i) {
        _target->SetPosition({i * 0.7f, -i * 0.2f, 0});
        Frames(1);
        EXPECT_NEAR(View().x, i * 0.7f, 1e-5f);
        EXPECT_NEAR(View().y, -i * 0.2f, 1e-5f);
    }
}

TEST_F(FollowCameraTest, TheOrthographicSizeGoesToTheMainCamera) {
    _follow->SetOrthographicSize(7.2f);
    Frames(1);
    EXPECT_FLOAT_EQ(_camera->orthographicSize(), 7.2f);
    _follow->SetOrthographicSize(-1); // refused
    EXPECT_FLOAT_EQ(_follow->orthographicSize(), 7.2f);
}

TEST_F(FollowCameraTest, WithoutATargetOrOnceItIsGoneTheViewStays) {
    // Without a target the main camera takes the follower's own position.
    _follow->transform()->SetPosition({3, 2, 0});
    Frames(1);
    EXPECT_NEAR(View().x, 3, 1e-5f);
    _follow->SetFollow(_target);
    _target->SetPosition({8, 8, 0});
    Frames(1);
    EXPECT_NEAR(View().x, 8, 1e-5f);
    Object::Destroy(_target->gameObject());
    // Lets the destruction finish and the follower update without its target; follow() must then
    // give nullptr and not a dangling pointer.
    Frames(2);
    EXPECT_EQ(_follow->follow(), nullptr);
    EXPECT_NEAR(View().x, 8, 1e-5f);
}
