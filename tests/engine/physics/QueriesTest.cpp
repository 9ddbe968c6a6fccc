// Point and ray queries with layer masks.
#include "PhysicsFixture.h"

using namespace eng;
using physics_test::PhysicsTest;

namespace {
// Places static boxes on chosen layers and checks what point and ray queries return for given
// masks. StaticBox adds no Rigidbody2D, and no test here runs a step, so colliders must be found
// as soon as they are created. A query without a mask argument finds the boxes on each layer used
// here.
Collider2D* StaticBox(const std::string& name, Vec2 at, int layer, bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition({at.x, at.y, 0});
    go->SetLayer(layer);
    auto* c = go->AddComponent<BoxCollider2D>();
    c->SetIsTrigger(trigger);
    return c;
}
} // namespace

TEST_F(PhysicsTest, OverlapPointHonoursTheLayerMask) {
    Collider2D* road = StaticBox("Road", {0, 0}, 10);
    Collider2D* energy = StaticBox("Energy", {0.2f, 0}, 11);
    struct Case {
        uint32_t mask;
        Collider2D* expected;
    };
    // The point at x = 0.1 lies in both boxes, so the mask alone decides: bit 10 gives the road,
    // bit 11 the energy, and an empty mask nothing.
    for (Case c : {Case{1u << 10, road}, Case{1u << 11, energy}, Case{0, nullptr}, Case{1u << 3, nullptr}}) {
        EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0}, c.mask), c.expected) << "mask " << c.mask;
    }
    // Without a mask either box may be the answer, so only a hit is required.
    EXPECT_NE(Physics2D::OverlapPoint({0.1f, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 3}), nullptr);
    EXPECT_TRUE(road->OverlapPoint({-0.4f, 0.4f}));
    EXPECT_FALSE(road->OverlapPoint({-0.6f, 0}));
}

TEST_F(PhysicsTest, LayerThirtyOneMatchesItsBit) {
    Collider2D* top = StaticBox("Top", {0, 0}, 31);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1u << 31), top);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, ~(1u << 31)), nullptr);
}

TEST_F(PhysicsTest, QueriesSkipTriggersWhenAskedTo) {
    Collider2D* area = StaticBox("Area", {0, 0}, 0, true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), area);
    // A global switch; the fixture's SetUp turns it back on for the next test.
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}));
}

TEST_F(PhysicsTest, RaycastFindsTheNearestColliderInTheMask) {
    Collider2D* nearBox = StaticBox("Near", {0, 0}, 8);
    Collider2D* farBox = StaticBox("Far", {3, 0}, 9);
    RaycastHit2D hit = Physics2D::Raycast({-5, 0}, {2, 0}); // direction need not be unit length
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, nearBox);
    // In metres, not in multiples of the direction: from -5 to the near face at -0.5 is 4.5,
    // though the direction has length 2.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    // The near box is outside the mask and does not block the ray.
    EXPECT_EQ(Physics2D::Raycast({-5, 0}, {1, 0}, 20, 1u << 9).collider, farBox);
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}, 4.0f)); // too short
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {-1, 0}));      // the other way
}

TEST_F(PhysicsTest, ZeroRayIsAPointQuery) {
    Collider2D* box = StaticBox("Box", {0, 0}, 0);
    // With no direction there is nothing to travel, so the start point itself is tested and the
    // distance is exactly 0.
    RaycastHit2D hit = Physics2D::Raycast({0.2f, 0.1f}, {0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, box);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_FALSE(Physics2D::Raycast({2, 2}, {0, 0}));
}

TEST_F(PhysicsTest, EdgeCollidersHaveNoInsideButStopRays) {
    GameObject* ground = Ground();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    RaycastHit2D down = Physics2D::Raycast({1, 3}, {0, -1});
    ASSERT_TRUE(down);
    EXPECT_EQ(down.collider, ground->GetComponent<Collider2D>());
    // The tolerance of 2 cm allows for a small thickness of the edge.
    EXPECT_NEAR(down.distance, 3.0f, 0.02f);
    RaycastHit2D up = Physics2D::Raycast({1, -3}, {0, 1}); // from below: both sides collide
    ASSERT_TRUE(up);
    EXPECT_NEAR(up.distance, 3.0f, 0.02f);
}
