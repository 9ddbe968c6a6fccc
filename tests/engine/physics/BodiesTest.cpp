// Bodies at rest, vehicles on wheel joints, and the sync between transforms and bodies.
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "support/EngineTest.h"

using namespace eng;
using physics_test::PhysicsTest;

// Builds small scenes, advances them with the fixture's Steps, and checks where bodies, their
// transforms and point queries end up. State flows both ways: a step writes body poses into
// transforms, while a pose or kinematic target set by code reaches the body during a step. Scenes
// that isolate one effect turn gravity off first; the resting ones build Ground and run long
// enough to settle. Both vehicle tests share MakeVehicle, and the last test advances time through
// Engine::Frame instead of Steps.
TEST_F(PhysicsTest, BoxFallingOntoEdgeChainComesToRestOnIt) {
    GameObject* ground = Ground();
    // A chain with a bend: the box lands on the flat middle part.
    ground->GetComponent<EdgeCollider2D>()->SetPoints({{-20, 2}, {-5, 0}, {5, 0}, {20, 2}});
    Rigidbody2D* box = Box("Box", {0.3f, 4});
    // 200 steps of 0.02 s are 4 s. The fall of 3.5 m takes about 0.85 s, which leaves over 3 s to
    // settle.
    Steps(200);
    // A unit box resting on y = 0 has its centre half a height above it, at 0.5.
    EXPECT_NEAR(box->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(box->position().x, 0.3f, 0.01f);
    EXPECT_NEAR(box->velocity().y, 0.0f, 0.01f);
    // The object follows its body.
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
    // Measured as an angular difference from 0, so a slight tilt the other way counts as small
    // even if it reads close to 360.
    EXPECT_NEAR(mathf::DeltaAngle(0, box->transform()->eulerAngles().z), 0.0f, 0.5f);
}

TEST_F(PhysicsTest, ConcavePolygonRestsOnItsBothFeet) {
    Ground();
    GameObject* go = GameObject::Create("U");
    go->transform()->SetPosition({0, 3, 0});
    go->AddComponent<Rigidbody2D>();
    // A "U" of ten points: concave, so it is made of triangles.
    go->AddComponent<PolygonCollider2D>()->SetPoints({{-1, 0},
                                                      {-0.6f, 0},
                                                      {-0.6f, 0.6f},
                                                      {0.6f, 0.6f},
                                                      {0.6f, 0},
                                                      {1, 0},
                                                      {1, 1},
                                                      {0, 1.2f},
                                                      {-1, 1},
                                                      {-1, 0.5f}});
    Steps(200);
    // The feet lie on local y = 0, so the object's own origin comes to rest at ground height, not
    // half a height above it as with a box.
    EXPECT_NEAR(go->transform()->position().y, 0.0f, 0.03f);
    EXPECT_NEAR(mathf::DeltaAngle(0, go->transform()->eulerAngles().z), 0.0f, 1.0f);
    // The notch is empty: a point inside it is in no collider.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0.3f}), nullptr);
    // The left leg spans x from -1 to -0.6, so a point at -0.8 is in solid material at the same
    // height where the notch is empty.
    EXPECT_EQ(Physics2D::OverlapPoint({-0.8f, 0.3f}), go->GetComponent<PolygonCollider2D>());
}

namespace {
// What the tests read or steer once the car is built: the body for its pose, the joints for their
// motors. It only points at the components and owns none of them.
struct Vehicle {
    Rigidbody2D* body;
    WheelJoint2D* left;
    WheelJoint2D* right;
};

// The body and both wheels are siblings under a root without a Rigidbody2D, so each moves as a
// body of its own and only the joints tie them together. The wheels start at y = 0.5 with a radius
// of 0.3, so on ground at y = 0 the car first drops 0.2 m. A positive speed, in degrees per
// second, drives toward +x.
Vehicle MakeVehicle(float motorSpeed) {
    GameObject* root = GameObject::Create("Car");
    GameObject* body = GameObject::Create("CarBody", root->transform());
    body->transform()->SetPosition({0, 1, 0});
    auto* rb = body->AddComponent<Rigidbody2D>();
    rb->SetMass(4);
    body->AddComponent<BoxCollider2D>()->SetSize({2, 0.5f});
    auto wheel = [&](const char* name, float x) {
        GameObject* w = GameObject::Create(name, root->transform());
        w->transform()->SetPosition({x, 0.5f, 0});
        w->AddComponent<Rigidbody2D>();
        auto* c = w->AddComponent<CircleCollider2D>();
        c->SetRadius(0.3f);
        c->SetMaterial({1.0f, 0});
        auto* j = w->AddComponent<WheelJoint2D>();
        // The joint sits on the wheel and points back at the car body, so jointSpeed() and
        // SetMotor() are reached through the wheel.
        j->SetConnectedBody(rb);
        j->SetUseMotor(true);
        j->SetMotor({motorSpeed, 200});
        return j;
    };
    // Braced initialisers run left to right, so the left wheel is always created before the right
    // one.
    return {rb, wheel("LeftWheel", -0.7f), wheel("RightWheel", 0.7f)};
}
} // namespace

TEST_F(PhysicsTest, WheelJointVehicleDrivesTheWayItsMotorsTurn) {
    // The sign folds both directions into one check: a car driven to x = -4 at speed -360 gives -1
    // * -4 = 4, which passes the same limit as a forward run.
    struct Case {
        float speed;
        float sign;
    };
    for (Case c : {Case{360, 1}, Case{-360, -1}}) {
        // The ground reaches 100 m each way, while 3 s at 1.9 m/s cover less than 6 m, so its ends
        // play no part.
        Ground(0, 100);
        Vehicle v = MakeVehicle(c.speed);
        Steps(150); // 3 s
        // About one turn a second on wheels of 0.3 m radius: close to 1.9 m/s once up to speed.
        EXPECT_GT(c.sign * v.body->position().x, 3.0f) << "motor speed " << c.speed;
        // Compared with the signed speed, so a wheel turning at the right rate but the wrong way
        // fails.
        EXPECT_NEAR(v.right->jointSpeed(), c.speed, 20.0f);
        // The body stays on its wheels.
        EXPECT_GT(v.body->position().y, 0.5f);
        EXPECT_LT(std::fabs(v.body->rotation()), 10.0f);
        // Clears the ground and car of this pass; the next pass would otherwise build its car on
        // top of them.
        World::Reset();
    }
}

TEST_F(PhysicsTest, MotorChangedAtRunTimeStopsTheVehicle) {
    Ground(0, 100);
    Vehicle v = MakeVehicle(360);
    Steps(100);
    // The motor stays on with a target speed of 0, so it brakes the wheels and holds them.
    // Switching it off would leave them free to roll on.
    v.left->SetMotor({0, 200});
    v.right->SetMotor({0, 200});
    Steps(100);
    // Sampled after 2 s of braking; during the next second the car may drift by 2 cm at most.
    float x = v.body->position().x;
    Steps(50);
    EXPECT_NEAR(v.body->position().x, x, 0.02f);
}

TEST_F(PhysicsTest, KinematicMovePositionArrivesAtTheNextStepAndPushes) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D* pusher = Box("Pusher", {0, 0});
    pusher->SetBodyType(RigidbodyType2D::Kinematic);
    // Also a unit box: its left face is at 0.7, inside the path of the pusher's right face, which
    // goes from 0.5 to 1.0 in the first move.
    Rigidbody2D* ball = Box("Ball", {1.2f, 0});
    pusher->MovePosition({0.5f, 0});
    EXPECT_NEAR(pusher->position().x, 0.0f, 1e-5f); // not before the step
    Steps(1);
    EXPECT_NEAR(pusher->position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(pusher->transform()->position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(pusher->velocity().x, 0.0f, 1e-5f); // the sweep's velocity does not stay
    for (int i = 0; i < 20; ++i) {
        // Each target builds on the position reached so far, so a move that failed to arrive would
        // show in the sum: 0.5 + 20 * 0.05 = 1.5.
        pusher->MovePosition(pusher->position() + Vec2{0.05f, 0});
        Steps(1);
    }
    EXPECT_NEAR(pusher->position().x, 1.5f, 1e-3f);
    EXPECT_GT(ball->position().x, 2.0f); // pushed along
    pusher->MoveRotation(30);
    Steps(1);
    EXPECT_NEAR(pusher->rotation(), 30.0f, 0.01f);
}

TEST_F(PhysicsTest, TransformMovedByCodeMovesTheBody) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D* box = Box("Box", {0, 0});
    // One step first, so the change below is made to a body that has already been simulated.
    Steps(1);
    box->transform()->SetPosition({3, 2, 0.5f});
    box->transform()->SetEulerAngles({0, 0, 45});
    Steps(1);
    EXPECT_NEAR(box->position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(box->position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(box->rotation(), 45.0f, 0.01f);
    EXPECT_NEAR(box->transform()->position().z, 0.5f, 1e-6f); // depth is the object's own
}

// Neither object has a Rigidbody2D and no step runs here, so the queries alone must see the moved
// and scaled parent.
TEST_F(PhysicsTest, StaticColliderFollowsItsMovedParent) {
    GameObject* parent = GameObject::Create("Platform");
    GameObject* child = GameObject::Create("Deck", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    auto* deck = child->AddComponent<BoxCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), deck);
    parent->transform()->SetPosition({5, 5, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), nullptr);
    // The child's local offset is scaled as well: 5 + 1 * 2 = 7.
    EXPECT_EQ(Physics2D::OverlapPoint({7, 5}), deck);
    // The deck now spans x 6 to 8 and y 4 to 6. Without the scale it would end at 7.5 and miss
    // this point.
    EXPECT_EQ(Physics2D::OverlapPoint({7.9f, 5.9f}), deck); // scaled with the parent: 2 x 2 now
}

TEST_F(PhysicsTest, BodyTurnsItsObjectAndFrozenRotationHoldsIt) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D* spinner = Box("Spinner", {0, 0});
    // With no drag the spin holds at 90 degrees a second, so 50 steps, or 1 s, make a quarter
    // turn.
    spinner->SetAngularDrag(0);
    spinner->SetAngularVelocity(90);
    // Placed 5 m away so that the two boxes cannot touch and turn each other.
    Rigidbody2D* frozen = Box("Frozen", {5, 0});
    frozen->SetFreezeRotation(true);
    frozen->SetAngularVelocity(90);
    Steps(50);
    EXPECT_NEAR(spinner->transform()->eulerAngles().z, 90.0f, 1.0f);
    EXPECT_NEAR(mathf::DeltaAngle(0, frozen->transform()->eulerAngles().z), 0.0f, 1e-3f);
    // Releasing the lock lets it turn again.
    frozen->SetFreezeRotation(false);
    frozen->SetAngularVelocity(90);
    Steps(10);
    // 0.2 s at 90 degrees a second would be 18 degrees; the lower limit leaves room for drag,
    // which is not zeroed on this box.
    EXPECT_GT(frozen->rotation(), 10.0f);
}

// The post has no Rigidbody2D of its own, so its collider belongs to the body of its parent. Its
// lower face starts level with the top of the cart's box: 0.6 - 0.5 = 0.1.
TEST_F(PhysicsTest, CompoundBodyCarriesChildCollidersAtTheirOffset) {
    Ground();
    GameObject* root = GameObject::Create("Cart");
    root->transform()->SetPosition({0, 3, 0});
    auto* rb = root->AddComponent<Rigidbody2D>();
    root->AddComponent<BoxCollider2D>()->SetSize({2, 0.2f});
    GameObject* post = GameObject::Create("Post", root->transform());
    post->transform()->SetLocalPosition({0, 0.6f, 0});
    auto* postCollider = post->AddComponent<BoxCollider2D>();
    Steps(150);
    EXPECT_EQ(postCollider->attachedRigidbody(), rb);
    EXPECT_NEAR(rb->position().y, 0.1f, 0.02f);
    // The child rode along with the body and is found where it now stands.
    EXPECT_NEAR(post->transform()->position().y, 0.7f, 0.03f);
    // The post now spans y 0.2 to 1.2 and the cart's own box ends at 0.2, so only the post can be
    // found here.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0.9f}), postCollider);
}

TEST_F(PhysicsTest, ImpulseAndForceChangeVelocityByMass) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D* box = Box("Box", {0, 0});
    box->SetMass(2);
    box->AddForce({4, 0}, ForceMode2D::Impulse);
    // An impulse acts at once, with no step between: 4 / 2 = 2 m/s. The force below acts over the
    // step instead: 100 / 2 * 0.02 = 1 m/s.
    EXPECT_NEAR(box->velocity().x, 2.0f, 1e-4f);
    box->AddForce({0, 100}, ForceMode2D::Force);
    Steps(1);
    EXPECT_NEAR(box->velocity().y, 100.0f / 2 * 0.02f, 1e-3f);
}

TEST_F(PhysicsTest, BodyOffSimulationStaysAndIsNotFound) {
    Rigidbody2D* box = Box("Box", {0, 2});
    box->SetSimulated(false);
    // Gravity is on, so a simulated box would have fallen almost 5 m in this second.
    Steps(50);
    EXPECT_NEAR(box->position().y, 2.0f, 1e-5f);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), nullptr);
    box->SetSimulated(true);
    Steps(10);
    EXPECT_LT(box->position().y, 2.0f);
}

// No step runs between the calls, so switching the object off and on must show in the very next
// query, and the same collider must come back.
TEST_F(PhysicsTest, InactiveObjectHasNoBody) {
    Rigidbody2D* box = Box("Box", {0, 0});
    EXPECT_NE(Physics2D::OverlapPoint({0, 0}), nullptr);
    box->gameObject()->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    box->gameObject()->SetActive(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box->GetComponent<Collider2D>());
}

TEST_F(PhysicsTest, EngineFixedStepsRunTheWorld) {
    Engine::Init(testsupport::HeadlessOptions());
    Ground();
    Rigidbody2D* box = Box("Box", {0, 3});
    // 180 frames of 1/60 s make 3 s, while the fall of 2.5 m takes about 0.7 s. The frame length
    // differs from the 0.02 s used by Steps, so the engine does its own stepping here.
    for (int i = 0; i < 180; ++i)
        Engine::Frame(1.0 / 60);
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
}
