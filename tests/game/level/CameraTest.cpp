// The level's view: the least visible width on every screen shape, and the camera panned by one finger.
#include <cmath>

#include "LevelFixture.h"
#include "game/level/DragCameraMove.h"
#include "game/level/ScreenAdaptation.h"
#include "support/EngineTest.h"

TEST(ScreenAdaptationTest, NarrowScreensAreWidenedToTheLeastWidthAndWideOnesKeepTheirSize) {
    struct Case {
        int width, height;
        float authored, expected;
    };
    const Case cases[] = {
        {1024, 768, 5, 7.2f},      // 4:3 shows 13.33 wide: widened to 19.2
        {1280, 720, 6, 6},         // 16:9 at size 6 shows 21.33: kept
        {1920, 1080, 5, 5.4f},     // 16:9 at size 5 shows 17.78: widened
        {2400, 1080, 5, 5},        // 20:9 shows 22.2: kept
        {1080, 1920, 5, 17.0667f}, // portrait
        {1920, 1080, 5.4f, 5.4f},  // exactly the least width: kept
    };
    for (const Case& c : cases) {
        eng::Engine::Init(testsupport::HeadlessOptions());
        eng::Platform::SetScreenSize(c.width, c.height);
        auto* follow = eng::GameObject::Create("2DCMvcam")->AddComponent<eng::FollowCamera>();
        follow->SetOrthographicSize(c.authored);
        auto* adaptation = eng::GameObject::Create("Main Camera")->AddComponent<ScreenAdaptation>();
        EXPECT_NEAR(follow->orthographicSize(), c.expected, 1e-3f) << c.width << "x" << c.height;
        float aspect = static_cast<float>(c.width) / c.height;
        EXPECT_GE(2 * follow->orthographicSize() * aspect, adaptation->devWidth() - 1e-3f);
        eng::World::Reset();
    }
    eng::Platform::SetScreenSize(1280, 720);
}

class DragCameraMoveTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        eng::GameObject* cam = eng::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<eng::Camera>()->SetOrthographicSize(5);
        _drag = cam->AddComponent<DragCameraMove>();
        _cam = cam->transform();
    }
    // 720 pixels show 10 units: 72 pixels a unit.
    static constexpr float kPixelsPerUnit = 72;
    void Touch(float x, float y) { eng::Input::FeedPointer(0, x, y, true); }
    void Lift(float x, float y) { eng::Input::FeedPointer(0, x, y, false); }
    float X() const { return _cam->position().x; }

    DragCameraMove* _drag = nullptr;
    eng::Transform* _cam = nullptr;
};

TEST_F(DragCameraMoveTest, TheViewFollowsTheFingerThenGlidesToAHaltInAboutHalfASecond) {
    Frames(1);
    Touch(600, 360);
    Frames(1);
    EXPECT_FALSE(_drag->isUpdateTouch);
    Touch(600 + 0.5f * kPixelsPerUnit, 360); // a pan step of 0.5 units
    Frames(1);
    EXPECT_NEAR(X(), -0.5f, 1e-4f); // the content moves with the finger
    EXPECT_EQ(_cam->position().z, -10);
    int gliding = 0;
    float last = X();
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        if (X() < last - 1e-6f) ++gliding;
        last = X();
    }
    // Deceleration 1: the step shrinks by 1/60 a frame and ends below 0.01: about 30 frames.
    EXPECT_GE(gliding, 28);
    EXPECT_LE(gliding, 31);
    EXPECT_EQ(_drag->speed, eng::Vec3{});
    // The distance is the sum of the shrinking steps, about 0.5 * 30 / 2.
    EXPECT_NEAR(X(), -0.5f - 7.25f, 0.3f);
}

TEST_F(DragCameraMoveTest, LiftingTheFingerStopsTheViewInThatFrame) {
    Touch(600, 360);
    Frames(1);
    Touch(636, 360);
    Frames(1);
    Frames(5);
    float before = X();
    Lift(636, 360);
    Frames(1);
    EXPECT_EQ(X(), before);
    EXPECT_EQ(_drag->speed, eng::Vec3{});
    Frames(10);
    EXPECT_EQ(X(), before);
}

TEST_F(DragCameraMoveTest, TwoFingersAreNotReadAndTheGlideGoesOn) {
    Touch(600, 360);
    Frames(1);
    Touch(636, 360);
    Frames(1);
    eng::Input::FeedPointer(1, 300, 300, true);
    Frames(1);
    float a = X();
    eng::Input::FeedPointer(1, 200, 300, true); // the second finger moves: ignored
    Frames(1);
    EXPECT_LT(X(), a);
    EXPECT_NEAR(a - X(), 0.5f - 2.0f / 60, 1e-3f);
}

TEST_F(DragCameraMoveTest, BoundsKeepTheWholeViewInside) {
    eng::GameObject* bounds = eng::GameObject::Create("Bounds");
    auto* box = bounds->AddComponent<eng::BoxCollider2D>();
    box->SetSize({40, 20});
    box->SetIsTrigger(true);
    _drag->Bounds = box;
    _cam->SetPosition({30, 9, -10});
    Frames(1); // start: clamped into the bounds
    float halfWidth = 5 * 1280.0f / 720;
    EXPECT_NEAR(X(), 20 - halfWidth, 1e-3f);
    EXPECT_NEAR(_cam->position().y, 10 - 5, 1e-3f);
    // Pan far to the left (the finger moves right): the view stops at the left edge.
    Touch(100, 360);
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        Touch(100 + i * 100.0f, 360);
        Frames(1);
    }
    Frames(60);
    EXPECT_NEAR(X(), -20 + halfWidth, 1e-3f);
    EXPECT_EQ(_cam->position().z, -10);
}
