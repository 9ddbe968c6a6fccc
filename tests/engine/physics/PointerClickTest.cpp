// A press of the primary pointer on a 2D collider reaches its object's components.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {
// Feeds pointer presses into the headless engine and counts how many reach each object's
// OnMouseDown. A world point is turned into screen coordinates by the camera, fed as a press and a
// release with one frame after each, and the counters on both objects are then compared.
struct Clicks : Component {
    int n = 0;
    void OnMouseDown() override { ++n; }
};
} // namespace

TEST(PointerClickTest, PressOnAColliderCallsOnMouseDownOfItsObjectOnly) {
    Engine::Init(testsupport::HeadlessOptions());
    Input::Reset();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    GameObject* sprite = GameObject::Create("Sprite");
    sprite->transform()->SetPosition({1, 1, 0});
    sprite->AddComponent<BoxCollider2D>();
    auto* clicks = sprite->AddComponent<Clicks>();
    GameObject* other = GameObject::Create("Other");
    other->transform()->SetPosition({-3, 0, 0});
    other->AddComponent<BoxCollider2D>();
    auto* missed = other->AddComponent<Clicks>();

    auto press = [&](Vec3 world) {
        Vec3 s = camera->WorldToScreenPoint(world);
        float h = static_cast<float>(Graphics::ScreenHeight());
        // The camera measures y from the bottom of the screen and the pointer feed from the top,
        // hence the flip.
        Input::FeedPointer(0, s.x, h - s.y, true);
        Engine::Frame();
        Input::FeedPointer(0, s.x, h - s.y, false);
        Engine::Frame();
    };
    // Off-centre by 0.2 both ways, so a pointer y that was not flipped would not pass by symmetry.
    press({1.2f, 0.8f, 0});
    EXPECT_EQ(clicks->n, 1);
    EXPECT_EQ(missed->n, 0);
    press({10, 10, 0}); // on nothing
    EXPECT_EQ(clicks->n, 1);
    EXPECT_EQ(missed->n, 0);
}
