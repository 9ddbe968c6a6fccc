/*
 * Tests that the engine knows which hooks a component type overrides and calls them. One test
 * compares the hook bits of several types with the expected ones; the other puts such components
 * on one object and runs frames. The hooks append to the shared g_calls, which is emptied before
 * the frame being checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/World.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {
std::vector<std::string> g_calls;

struct Plain : Component {};
// Hooks declared out of sight (not public) still count.
class HiddenUpdate : public Component {
protected:
    void Update() override { g_calls.push_back("hidden.Update"); }
};
class PrivateFixed : public Component {
    void FixedUpdate() override { g_calls.push_back("private.FixedUpdate"); }
};
class LateBase : public Component {
public:
    void LateUpdate() override { g_calls.push_back("heir.LateUpdate"); }
};
// Overridden by a base between it and Component.
struct LateHeir : LateBase {};
// Logs nothing, since only its visibility bit is looked at.
struct Watcher : Component {
    void OnBecameInvisible() override {}
};
struct ByName : Component {
    void Update() override { g_calls.push_back("byname.Update"); }
};
// Registration lets the type be found and added by its string name, so its hook bits come from the
// registry entry.
DG_REGISTER_COMPONENT_AS(ByName, "ComponentHooksTestByName", ComponentHooksTestByName);

class ComponentHooksTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        g_calls.clear();
        EngineTest::SetUp();
    }
    void TearDown() override { World::Reset(); }
};
} // namespace

TEST_F(ComponentHooksTest, TypesKnowWhichHooksTheyOverride) {
    struct Case {
        const char* type;
        uint8_t hooks, expected;
    };
    // The comparison is for equality, so a hook reported in excess fails as well as one that is
    // missed.
    const Case cases[] = {
        {"Plain", ComponentHooksOf<Plain>(), 0},
        {"Transform", ComponentHooksOf<Transform>(), 0},
        {"RectTransform", ComponentHooksOf<RectTransform>(), 0},
        {"HiddenUpdate", ComponentHooksOf<HiddenUpdate>(), kHookUpdate},
        {"PrivateFixed", ComponentHooksOf<PrivateFixed>(), kHookFixedUpdate},
        {"LateHeir", ComponentHooksOf<LateHeir>(), kHookLateUpdate},
        {"Watcher", ComponentHooksOf<Watcher>(), kHookVisibility},
        {"ByName", Registry::Find("ComponentHooksTestByName")->hooks, kHookUpdate},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.hooks, c.expected) << c.type;
}

TEST_F(ComponentHooksTest, EveryHookIsCalledHoweverItIsDeclaredOrAdded) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Plain>();
    go->AddComponent<HiddenUpdate>();
    go->AddComponent<PrivateFixed>();
    go->AddComponent<LateHeir>();
    ASSERT_NE(go->AddComponentByName("ComponentHooksTestByName"), nullptr);
    EXPECT_FALSE(go->HasComponentWithHook(kHookVisibility));
    go->AddComponent<Watcher>();
    EXPECT_TRUE(go->HasComponentWithHook(kHookVisibility));
    Engine::Frame(1.0 / 60); // Start, no fixed step yet
    g_calls.clear();
    // Two frames make 0.033 s, which passes the 0.02 s fixed step once, so FixedUpdate is called
    // in this frame.
    Engine::Frame(1.0 / 60);
    // Calls are grouped by phase: fixed, normal, late. Within Update, the order is that in which
    // the components were added.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"private.FixedUpdate", "hidden.Update", "byname.Update",
                                                 "heir.LateUpdate"}));
}
