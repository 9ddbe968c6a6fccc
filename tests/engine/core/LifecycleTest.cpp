/*
 * Tests the order of lifecycle calls on components, deferred destruction, time scaling, scene
 * unloading and transform parenting. Recorder appends a tagged entry to the shared g_calls from
 * its hooks, and the tests change objects or run frames and compare the list. Clearing g_calls
 * between stages limits a comparison to what happened since. The transform tests use neither the
 * fixture nor frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {
std::vector<std::string> g_calls;

struct Recorder : Component {
    std::string tag = "r";
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void FixedUpdate() override { g_calls.push_back(tag + ".FixedUpdate"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

class LifecycleTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        g_calls.clear();
        EngineTest::SetUp();
    }
};
} // namespace

TEST_F(LifecycleTest, AddComponentRunsCreationAtOnceAndStartBeforeFirstUpdate) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_calls.clear();
    // 1/60 s frames: the first fixed step (0.02 s) falls in the second frame.
    Engine::Frame(1.0 / 60);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
    g_calls.clear();
    // The two frames add up to 0.0333 s, so one fixed step of 0.02 s is due and runs before
    // Update; 0.0133 s is left over.
    Engine::Frame(1.0 / 60);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    // The child is active itself, but its inactive parent keeps it inactive in the hierarchy, so
    // its component is not woken.
    GameObject* child = GameObject::Create("C", parent->transform());
    child->AddComponent<Recorder>();
    Engine::Frame();
    EXPECT_TRUE(g_calls.empty());
    parent->SetActive(true);
    // No frame has run since SetActive, so the hooks were called inside that call.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_calls.clear();
    parent->SetActive(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable"}));
    // Deactivating the parent changes the child's state in the hierarchy but not the child's own
    // flag.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrame) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    // Handles turn empty when their object is gone. The raw pointers `go` and `r` dangle after the
    // next frame and must not be used there.
    Handle<GameObject> handle(go);
    Handle<Recorder> rh(r);
    Engine::Frame();
    g_calls.clear();
    Object::Destroy(go);
    EXPECT_TRUE(go->Destroyed());
    EXPECT_TRUE(handle.Get() != nullptr); // still there until the flush
    // Lookup by name already leaves out an object marked as destroyed, although the handle still
    // reaches it.
    EXPECT_EQ(World::Find("A"), nullptr);
    Engine::Frame();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(rh);
    // The list holds no Update, so a destroyed component is not updated in the frame that removes
    // it.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, TimeScaleZeroStopsFixedStepsAndScaledTime) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    // Gets Start out of the way and leaves 1/60 s towards the next fixed step.
    Engine::Frame();
    Time::SetTimeScale(0);
    double t = Time::time();
    g_calls.clear();
    for (int i = 0; i < 10; ++i)
        Engine::Frame();
    EXPECT_EQ(Time::time(), t);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.FixedUpdate"), 0);
    // Eleven frames of 1/60 s make about 0.18 s of unscaled time.
    EXPECT_GT(Time::unscaledTime(), 0.15);
    Time::SetTimeScale(1);
    g_calls.clear();
    for (int i = 0; i < 60; ++i)
        Engine::Frame(1.0 / 60);
    // One second plus the 0.0167 s left from the first frame is 1.0167 s; divided by 0.02 that is
    // 50.8, so 50 whole steps.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.FixedUpdate"), 50);
}

TEST_F(LifecycleTest, DontDestroyOnLoadSurvivesSceneUnload) {
    // Objects created from here on belong to this scene, which is what makes "Lose" go away with
    // it.
    World::SetActiveScene(World::CreateScene("One"));
    GameObject* keep = GameObject::Create("Keep");
    GameObject::DontDestroyOnLoad(keep);
    GameObject::Create("Lose");
    World::UnloadScene(World::ActiveScene());
    EXPECT_NE(World::Find("Keep"), nullptr);
    EXPECT_EQ(World::Find("Lose"), nullptr);
    EXPECT_TRUE(keep->persistent());
}

TEST(TransformTest, ParentingKeepsWorldPlacementOrLocalValues) {
    GameObject* parent = GameObject::Create("P");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("C");
    child->transform()->SetPosition({10, 2, 0});
    // With true the world position stays (10, 2, 0) and the local values are worked out anew.
    child->transform()->SetParent(parent->transform(), true);
    Vec3 p = child->transform()->position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    Vec3 local = child->transform()->localPosition();
    EXPECT_NEAR(local.x, 1, 1e-4); // (0,2) from the parent, rotated back by 90°, halved
    EXPECT_NEAR(local.y, 0, 1e-4);

    GameObject* other = GameObject::Create("O");
    other->transform()->SetLocalPosition({1, 0, 0});
    // With false the local values stay and the world position follows from the parent.
    other->transform()->SetParent(parent->transform(), false);
    // Local (1, 0) is doubled to (2, 0), turned by 90° to (0, 2) and added to the parent's (10,
    // 0), giving y = 2.
    EXPECT_NEAR(other->transform()->position().y, 2, 1e-4);
    EXPECT_EQ(other->transform()->GetSiblingIndex(), 1);
    other->transform()->SetAsFirstSibling();
    EXPECT_EQ(parent->transform()->GetChild(0), other->transform());
}

TEST(TransformTest, EulerRoundTrip) {
    // The angles are small and positive, because one rotation has several sets of Euler angles and
    // larger ones need not come back as the same numbers.
    for (Vec3 e : {Vec3{0, 0, 45}, Vec3{30, 0, 0}, Vec3{0, 60, 0}, Vec3{10, 20, 30}}) {
        Vec3 back = Quat::Euler(e).ToEuler();
        EXPECT_NEAR(back.x, e.x, 1e-3);
        EXPECT_NEAR(back.y, e.y, 1e-3);
        EXPECT_NEAR(back.z, e.z, 1e-3);
    }
}
