/*
 * Checks the mapping between window pixels and world units, the size of the area a camera shows,
 * and which camera the static lookups return. The fixture's MakeCamera takes half the visible
 * height in world units, so 5 means 10 units over the window's 200 rows.
 */
#include "RenderTestSupport.h"
#include "engine/render/Graphics.h"

using namespace eng;

using CameraTest = RenderTest;

TEST_F(CameraTest, ScreenAndWorldRoundTrip) {
    Camera* cam = MakeCamera(5, {3, -2});
    // 200 px show 10 units: 20 px per unit, centre of the window at the camera's position.
    Vec3 centre = cam->ScreenToWorldPoint({kWidth / 2.0f, kHeight / 2.0f, 10});
    EXPECT_FLOAT_EQ(centre.x, 3);
    EXPECT_FLOAT_EQ(centre.y, -2);
    EXPECT_FLOAT_EQ(centre.z, 0);
    // Screen y grows upwards: pixel (0, 0) is the lower left corner, 160 / 20 = 8 units left of
    // the camera and 100 / 20 = 5 below it.
    Vec3 corner = cam->ScreenToWorldPoint({0, 0, 10});
    EXPECT_FLOAT_EQ(corner.x, 3 - 8);
    EXPECT_FLOAT_EQ(corner.y, -2 - 5);
    const Vec3 points[] = {{0, 0, 0}, {3, -2, 0}, {-7.25f, 4.5f, 2}, {100, -100, 0}};
    for (Vec3 p : points) {
        Vec3 s = cam->WorldToScreenPoint(p);
        // Screen z is the depth in front of the camera, which the way back needs.
        EXPECT_FLOAT_EQ(s.z, p.z + 10);
        Vec3 back = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, p.x, 1e-4f);
        EXPECT_NEAR(back.y, p.y, 1e-4f);
        EXPECT_NEAR(back.z, p.z, 1e-4f);
    }
}

TEST_F(CameraTest, WidthFollowsTheWindowAspect) {
    Camera* cam = MakeCamera(1);
    Vec2 min, max;
    cam->VisibleWorldBounds(min, max);
    EXPECT_FLOAT_EQ(max.y - min.y, 2);
    EXPECT_FLOAT_EQ(max.x - min.x, 2.0f * kWidth / kHeight);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera();
    Camera* second = MakeCamera();
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    GameObject* ui = GameObject::Create("UICamera");
    Camera* uiCam = ui->AddComponent<Camera>();
    EXPECT_EQ(Camera::ui(), uiCam);
}
