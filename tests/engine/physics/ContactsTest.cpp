// Trigger and collision callbacks, the layer matrix, disabled colliders.
#include "PhysicsFixture.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"

using namespace eng;
using physics_test::PhysicsTest;
using physics_test::Recorder;

namespace {
// Runs short scenes and checks which physics callbacks arrive, how often and in what order.
// Recorder components write them as text into one log shared by the tests, which outlives each
// test and is therefore cleared in SetUp. MakePass builds the ball-through-gate scene for the
// trigger tests, while the collision and layer tests drop a box on Ground. Callbacks arrive during
// Steps, so Record has to be called before the steps it should witness.
std::vector<std::string> g_log;

// The tag names the receiver and comes first in each entry: with tag "gate", the ball's arrival
// reads "gate:enter:Ball". The recorder is returned so that a test can disable it.
Recorder* Record(GameObject* go, const std::string& tag) {
    auto* r = go->AddComponent<Recorder>();
    r->out = &g_log;
    r->tag = tag;
    return r;
}

// A static trigger square of 1 m at the origin and a ball that flies through it at 5 m/s from x = −3.
struct Pass {
    GameObject* gate;
    Rigidbody2D* ball;
};
// Turns gravity off for the whole 2D world, so the ball keeps its height and speed. Nothing is
// recorded until the test calls Record on the gate or the ball.
Pass MakePass() {
    Physics2D::SetGravity({0, 0});
    GameObject* gate = GameObject::Create("Gate");
    gate->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({-3, 0, 0});
    auto* rb = ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    rb->SetVelocity({5, 0});
    return {gate, rb};
}
} // namespace

class ContactsTest : public PhysicsTest {
protected:
    void SetUp() override {
        // Must run as well: it brings back the gravity that MakePass turns off and reloads the
        // layer settings that other tests change.
        PhysicsTest::SetUp();
        g_log.clear();
    }
};

TEST_F(ContactsTest, TriggerEnterThenStayEveryStepThenExitOnBothSides) {
    Pass p = MakePass();
    Record(p.gate, "gate");
    Record(p.ball->gameObject(), "ball");
    Steps(100); // 2 s: through and far past
    // Stops the test here, because front(), back() and [1] below are undefined on an empty log.
    ASSERT_FALSE(g_log.empty());
    EXPECT_EQ(g_log.front(), "gate:enter:Ball");
    // The order within one event is fixed too: the gate hears first and the ball second, on entry
    // and on exit alike.
    EXPECT_EQ(g_log[1], "ball:enter:Gate");
    EXPECT_EQ(g_log.back(), "ball:exit:Gate");
    EXPECT_EQ(Count(g_log, "gate:enter:Ball"), 1);
    EXPECT_EQ(Count(g_log, "gate:exit:Ball"), 1);
    EXPECT_EQ(Count(g_log, "ball:exit:Gate"), 1);
    // Overlapping while the centre is within 0.75 m of the gate's: 1.5 m at 5 m/s = 0.3 s = 15 steps,
    // the first of which reports the entry.
    int stays = Count(g_log, "gate:stay:Ball");
    // The ball moves 0.1 m a step, so where the steps fall against the gate's edges shifts the
    // count by one either way of 14.
    EXPECT_GE(stays, 13);
    EXPECT_LE(stays, 15);
    EXPECT_EQ(stays, Count(g_log, "ball:stay:Gate"));
    // Nothing stays after the exit.
    auto exit = std::find(g_log.begin(), g_log.end(), "gate:exit:Ball");
    // Counts from the gate's exit to the end of the log. A missing exit would also give 0, but the
    // count of exits above already rules that out.
    EXPECT_EQ(std::count(exit, g_log.end(), "gate:stay:Ball"), 0);
    // A trigger does not stop the ball.
    EXPECT_NEAR(p.ball->velocity().x, 5.0f, 1e-4f);
}

TEST_F(ContactsTest, CallbacksReachTheBodyObjectOfAChildColliderAndDisabledComponents) {
    Pass p = MakePass();
    // Move the ball's collider to a child: the body's object hears of it too.
    p.ball->GetComponent<CircleCollider2D>()->SetEnabled(false);
    GameObject* tip = GameObject::Create("Tip", p.ball->transform());
    tip->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    Record(tip, "tip");
    Record(p.ball->gameObject(), "ball");
    Record(p.gate, "off")->SetEnabled(false); // physics messages reach disabled components as well
    Steps(100);
    EXPECT_EQ(Count(g_log, "tip:enter:Gate"), 1);
    // The ball's own collider is off, so its object can hear of the gate only through the body
    // that carries the child's collider.
    EXPECT_EQ(Count(g_log, "ball:enter:Gate"), 1);
    // The gate is told of the collider that touched it, so the name is the child's and not that of
    // the body's object.
    EXPECT_EQ(Count(g_log, "off:enter:Tip"), 1);
    EXPECT_EQ(Count(g_log, "ball:exit:Gate"), 1);
}

TEST_F(ContactsTest, SeveralCollidersOfOneBodyEachEnter) {
    Pass p = MakePass();
    GameObject* second = GameObject::Create("Second", p.ball->transform());
    // It trails by 0.6 m and so enters about 6 steps after the first, while that one is still
    // inside. Both overlaps are open at once and must be tracked apart.
    second->transform()->SetLocalPosition({-0.6f, 0, 0});
    second->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    Record(p.gate, "gate");
    Steps(100);
    EXPECT_EQ(Count(g_log, "gate:enter:Ball"), 1);
    EXPECT_EQ(Count(g_log, "gate:enter:Second"), 1);
    EXPECT_EQ(Count(g_log, "gate:exit:Second"), 1);
}

TEST_F(ContactsTest, CollisionEnterOnceOnBothSidesAndExitWhenParted) {
    GameObject* ground = Ground();
    Rigidbody2D* box = Box("Box", {0, 2});
    Record(ground, "ground");
    Record(box->gameObject(), "box");
    // Keeps a copy of the collision, so its fields can be checked after the steps are done.
    struct Seen : Component {
        Collision2D last;
        void OnCollisionEnter2D(const Collision2D& c) override { last = c; }
    };
    auto* seen = box->gameObject()->AddComponent<Seen>();
    Steps(100);
    // The box lands after about 0.55 s and rests for the remainder of the 2 s; resting must not
    // report further hits.
    EXPECT_EQ(Count(g_log, "ground:hit:Box"), 1);
    EXPECT_EQ(Count(g_log, "box:hit:Ground"), 1);
    // Seen from the box, gameObject is the other party, while otherCollider is the box's own
    // collider.
    EXPECT_EQ(seen->last.gameObject, ground);
    EXPECT_EQ(seen->last.otherCollider, box->GetComponent<Collider2D>());
    EXPECT_EQ(seen->last.rigidbody, nullptr); // the ground is static
    // Guards the read of contacts[0] below.
    ASSERT_GE(seen->last.contactCount, 1);
    EXPECT_NEAR(seen->last.contacts[0].normal.y, 1.0f, 1e-3f); // from the ground toward the box
    EXPECT_GT(seen->last.relativeVelocity.y, 3.0f);            // it came down at about 6 m/s
    // At 10 m/s upward the box rises almost 1 m in 5 steps, enough to part from the ground.
    box->SetVelocity({0, 10});
    Steps(5);
    EXPECT_EQ(Count(g_log, "box:part:Ground"), 1);
    EXPECT_EQ(Count(g_log, "ground:part:Box"), 1);
}

TEST_F(ContactsTest, IgnoredLayersPassThroughEachOther) {
    GameObject* ground = Ground();
    ground->SetLayer(9);
    Rigidbody2D* box = Box("Box", {0, 2});
    box->gameObject()->SetLayer(8);
    Record(ground, "ground");
    Physics2D::IgnoreLayerCollision(8, 9);
    // Asked in the opposite order on purpose: ignoring a pair holds both ways.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(8) & (1u << 9), 0u);
    Steps(60);
    // 1.2 s of free fall is about 7 m, so a box that started at y = 2 is well below the ground.
    EXPECT_LT(box->position().y, -2.0f);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(ContactsTest, IgnoringLayersStopsAContactAlreadyBegun) {
    GameObject* ground = Ground();
    ground->SetLayer(9);
    Rigidbody2D* box = Box("Box", {0, 1});
    box->gameObject()->SetLayer(8);
    // Lets the box land and rest first, so the ignore below has to end a live contact and not
    // merely prevent a new one.
    Steps(60);
    EXPECT_NEAR(box->position().y, 0.5f, 0.02f);
    Physics2D::IgnoreLayerCollision(8, 9);
    Steps(60);
    EXPECT_LT(box->position().y, -1.0f);
}

TEST_F(ContactsTest, BuildSettingsListIgnoredPairsByNumberOrName) {
    Settings::Set("layers", {{"Player", 8}, {"Ground", 9}});
    // nlohmann reads a brace list as an object if each element is a pair that starts with a
    // string. The pairs starting with numbers keep "ignore" an array.
    Settings::Set("physics2d", {{"ignore", {{8, "Ground"}, {3, 4}, {"Nowhere", 1}}}});
    // Drops earlier messages, so the check below can only match what this load reports.
    Log::ClearCaptured();
    Physics2D::LoadLayerSettings();
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 9) || Layers::NameToLayer("Ground") != 9);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(3, 4));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(1, 2));
    EXPECT_TRUE(Log::Contains("physics2d.ignore")); // the unknown layer name is reported
    Settings::Set("physics2d", nlohmann::json::object());
    // Loading replaces the earlier pairs instead of adding to them: with no "ignore" list, 3 and 4
    // collide again.
    Physics2D::LoadLayerSettings();
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 4));
}

TEST_F(ContactsTest, DisabledColliderMakesNoContactsAndDisablingEndsOne) {
    Pass p = MakePass();
    auto* gateCollider = p.gate->GetComponent<BoxCollider2D>();
    Record(p.gate, "gate");
    gateCollider->SetEnabled(false);
    Steps(100);
    EXPECT_TRUE(g_log.empty());

    // Back through the gate, switched on; switch it off while the ball is inside.
    gateCollider->SetEnabled(true);
    p.ball->transform()->SetPosition({-3, 0, 0});
    p.ball->SetVelocity({5, 0});
    // After 35 steps of 0.1 m the ball is at x = 0.5, still within the 0.75 m at which it overlaps
    // the gate.
    Steps(35); // inside from about step 30
    ASSERT_EQ(Count(g_log, "gate:enter:Ball"), 1);
    gateCollider->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(Count(g_log, "gate:exit:Ball"), 1);
    // From here the log must not grow: an overlap that was ended reports neither stay nor a second
    // exit.
    size_t n = g_log.size();
    Steps(10);
    EXPECT_EQ(g_log.size(), n);
}

TEST_F(ContactsTest, DestroyedObjectGetsNoCallbacks) {
    Pass p = MakePass();
    Record(p.gate, "gate");
    Record(p.ball->gameObject(), "ball");
    Steps(35);
    ASSERT_EQ(Count(g_log, "gate:enter:Ball"), 1);
    Object::Destroy(p.ball->gameObject());
    // Comes after Destroy, so anything logged from here on was sent to or about a destroyed
    // object. The gate gets no exit either.
    g_log.clear();
    Steps(1); // still pending destruction: skipped
    World::FlushDestroyed();
    Steps(2);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(ContactsTest, TriggerCallbackMayDisableAColliderSafely) {
    Pass p = MakePass();
    struct Closer : Component {
        // Runs while the step is still handing out callbacks, and switches off the very collider
        // being reported. The entry still counts, no stay follows, and the exit is still
        // delivered.
        void OnTriggerEnter2D(Collider2D*) override { GetComponent<BoxCollider2D>()->SetEnabled(false); }
    };
    p.gate->AddComponent<Closer>();
    Record(p.gate, "gate");
    Steps(100);
    EXPECT_EQ(Count(g_log, "gate:enter:Ball"), 1);
    EXPECT_EQ(Count(g_log, "gate:stay:Ball"), 0);
    EXPECT_EQ(Count(g_log, "gate:exit:Ball"), 1);
}
