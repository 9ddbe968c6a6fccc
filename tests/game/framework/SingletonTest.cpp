/*
 * Checks two kinds of shared instance. The plain one is built at the first read and handed out
 * again at later reads. The component one looks for an active, enabled component in the loaded
 * scenes and, finding none, creates a persistent object named after the type; a destroyed instance
 * counts as absent. The last test checks that DontDestory, added to a child, makes the tree
 * persistent from its root down.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/framework/ComponentSingleton.h"
#include "game/framework/DontDestory.h"
#include "game/framework/Singleton.h"
#include "support/EngineTest.h"

namespace {
int g_constructed = 0;
struct CountingStore : Singleton<CountingStore> {
    CountingStore() { ++g_constructed; }
    int Value = 0;
};

int g_attempts = 0;
struct FailsOnce : Singleton<FailsOnce> {
    FailsOnce() {
        // The count goes up before the throw, so the failed attempt is still counted and the
        // second one succeeds.
        if (++g_attempts == 1) throw std::runtime_error("first construction fails");
    }
};

struct AudioProbe : ComponentSingleton<AudioProbe> {
    int Awakes = 0;
    void Awake() override { ++Awakes; }
};

class ComponentSingletonTest : public testsupport::EngineTest {
protected:
    // The visitor returns false each time so that the walk goes on; stopping at the first match
    // would hide a duplicate.
    static int CountNamed(const std::string& name) {
        int count = 0;
        eng::World::Visit([&](eng::GameObject* go) {
            count += go->name() == name ? 1 : 0;
            return false;
        });
        return count;
    }
};
} // namespace

TEST(Singleton, FirstReadCreatesAndLaterReadsReturnTheSameObject) {
    // The counter is process-wide, so the test measures from its present value. The step of one
    // needs this to be the first read of CountingStore, so other tests must not read it earlier.
    const int before = g_constructed;
    CountingStore& first = CountingStore::Instance();
    EXPECT_EQ(g_constructed, before + 1);
    first.Value = 7;
    CountingStore& second = Singleton<CountingStore>::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.Value, 7);
    EXPECT_EQ(g_constructed, before + 1);
}

TEST(Singleton, FailingConstructorLeavesItAbsentAndTheNextReadRetries) {
    EXPECT_THROW(FailsOnce::Instance(), std::runtime_error);
    FailsOnce& made = FailsOnce::Instance();
    EXPECT_EQ(g_attempts, 2);
    EXPECT_EQ(&made, &FailsOnce::Instance());
}

TEST_F(ComponentSingletonTest, ReturnsTheComponentAlreadyInALoadedSceneAndCreatesNothing) {
    eng::World::SetActiveScene(eng::World::CreateScene("FirstBattleScene"));
    eng::GameObject* holder = eng::GameObject::Create("Sound");
    eng::GameObject* child = eng::GameObject::Create("Player", holder->transform());
    // Sits on a child, so a search that looked at root objects alone would miss it and create a
    // second one.
    AudioProbe* existing = child->AddComponent<AudioProbe>();

    EXPECT_EQ(AudioProbe::Instance(), existing);
    EXPECT_EQ(AudioProbe::Instance(), existing);
    EXPECT_EQ(CountNamed("AudioProbe"), 0);
}

TEST_F(ComponentSingletonTest, SkipsInactiveAndDisabledComponents) {
    // Both unusable probes are made before the live one, so a search that took the first match
    // would fail here.
    eng::GameObject* hidden = eng::GameObject::Create("Hidden");
    hidden->AddComponent<AudioProbe>();
    hidden->SetActive(false);
    eng::GameObject* off = eng::GameObject::Create("Off");
    off->AddComponent<AudioProbe>()->SetEnabled(false);
    eng::GameObject* on = eng::GameObject::Create("On");
    AudioProbe* live = on->AddComponent<AudioProbe>();
    EXPECT_EQ(AudioProbe::Instance(), live);
}

TEST_F(ComponentSingletonTest, CreatesExactlyOnePersistentObjectNamedAfterTheType) {
    AudioProbe* made = AudioProbe::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Awakes, 1); // its creation step ran at once
    EXPECT_EQ(made->gameObject()->name(), "AudioProbe");
    EXPECT_TRUE(made->gameObject()->persistent());
    EXPECT_EQ(AudioProbe::Instance(), made);
    EXPECT_EQ(CountNamed("AudioProbe"), 1);

    // A new scene replacing the old ones leaves it in place.
    eng::World::UnloadScene(eng::World::ActiveScene());
    eng::World::SetActiveScene(eng::World::CreateScene("StartScene"));
    EXPECT_EQ(AudioProbe::Instance(), made);
}

TEST_F(ComponentSingletonTest, ADestroyedInstanceCountsAsAbsent) {
    AudioProbe* first = AudioProbe::Instance();
    eng::Object::Destroy(first->gameObject());
    AudioProbe* second = AudioProbe::Instance(); // marked for destruction already counts as gone
    EXPECT_NE(second, first);
    // The frame carries out the pending destruction, which leaves the replacement as the one
    // object of that name.
    eng::Engine::Frame();
    EXPECT_EQ(AudioProbe::Instance(), second);
    EXPECT_EQ(CountNamed("AudioProbe"), 1);
}

TEST_F(ComponentSingletonTest, DontDestoryMakesTheWholeTreePersistent) {
    eng::GameObject* root = eng::GameObject::Create("GameRoot");
    eng::GameObject* child = eng::GameObject::Create("Managers", root->transform());
    ASSERT_NE(child->AddComponentByName("DontDestory"), nullptr);
    EXPECT_TRUE(root->persistent());
    EXPECT_TRUE(child->persistent());
}
