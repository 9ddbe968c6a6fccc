/*
 * Checks the name and component searches of TransformExtension against one small object tree that
 * is rebuilt for each test. The tree holds three objects named Target, one of them below an
 * inactive parent, so the results show both the visiting order and the treatment of inactive
 * objects. Expected values are compared as pointers, and lists element by element, so a right set
 * in the wrong order fails. The lookup that logs is checked through the engine's captured log,
 * which is cleared first.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/util/TransformExtension.h"
#include "support/EngineTest.h"

namespace {
struct Marker : eng::Component {};

// Root
// ├── A            (Marker)
// │   ├── Target   <- first in depth-first order
// │   └── Hidden   inactive, (Marker)
// │       └── Target  (inactive in hierarchy)
// └── Target       (Marker)
class TransformExtensionTest : public testsupport::EngineTest {
protected:
    // The base SetUp has to come first, as it starts the engine in which the objects are then
    // created. Creation order matters too: A is made before the second Target under Root, and the
    // expected orders below rest on that.
    void SetUp() override {
        EngineTest::SetUp();
        root = eng::GameObject::Create("Root");
        a = eng::GameObject::Create("A", root->transform());
        deep = eng::GameObject::Create("Target", a->transform());
        hidden = eng::GameObject::Create("Hidden", a->transform());
        hiddenTarget = eng::GameObject::Create("Target", hidden->transform());
        second = eng::GameObject::Create("Target", root->transform());
        a->AddComponent<Marker>();
        hidden->AddComponent<Marker>();
        second->AddComponent<Marker>();
        // Only Hidden is switched off. The Target below it counts as inactive through its parent,
        // without being touched itself.
        hidden->SetActive(false);
    }
    // Filled anew by SetUp for each test. The fixture deletes none of them; the world reset after
    // a test deals with the objects.
    eng::GameObject *root, *a, *deep, *hidden, *hiddenTarget, *second;
};
} // namespace

TEST_F(TransformExtensionTest, FindRecursivelyTestsTheRootFirstThenDepthFirst) {
    EXPECT_EQ(TransformExtension::FindRecursively(root, "Root"), root->transform());
    // Tells depth-first from breadth-first: going level by level would meet the Target directly
    // under Root before the one inside A.
    EXPECT_EQ(TransformExtension::FindRecursively(root, "Target"), deep->transform());
    // The starting object is itself a candidate, so a search begun at a match returns it.
    EXPECT_EQ(TransformExtension::FindRecursively(second, "Target"), second->transform());
    EXPECT_EQ(TransformExtension::FindRecursively(root, "Hidden"), hidden->transform()); // inactive too
    EXPECT_EQ(TransformExtension::FindRecursively(hidden, "Target"), hiddenTarget->transform());
    EXPECT_EQ(TransformExtension::FindRecursively(root, "target"), nullptr); // exact names only
    EXPECT_EQ(TransformExtension::FindRecursively(root, "Missing"), nullptr);
    // The cast gives the null a pointer type, so that overload resolution can pick the Transform
    // form.
    EXPECT_EQ(TransformExtension::FindRecursively(static_cast<eng::Transform*>(nullptr), "Root"), nullptr);
}

TEST_F(TransformExtensionTest, FindRecursivelyArrayIncludesInactiveOnlyWhenAsked) {
    using List = std::vector<eng::Transform*>;
    EXPECT_EQ(TransformExtension::FindRecursivelyArray(root->transform(), "Target", false),
              (List{deep->transform(), second->transform()}));
    EXPECT_EQ(TransformExtension::FindRecursivelyArray(root->transform(), "Target", true),
              (List{deep->transform(), hiddenTarget->transform(), second->transform()}));
    EXPECT_TRUE(TransformExtension::FindRecursivelyArray(root->transform(), "Nothing", true).empty());
}

TEST_F(TransformExtensionTest, FindBehaviourLogsWhenTheObjectLacksTheComponent) {
    EXPECT_EQ(TransformExtension::FindBehaviour<Marker>(root->transform(), "A"), a->GetComponent<Marker>());
    // Drops earlier lines, so the count and the exact text below cover only the calls that follow.
    eng::Log::ClearCaptured();
    EXPECT_EQ(TransformExtension::FindBehaviour<Marker>(root->transform(), "Missing"), nullptr);
    EXPECT_EQ(eng::Log::Count(eng::LogLevel::Error), 0); // no object: no line
    // The search settles on the first Target, which has no Marker. It doesn't go on to the one
    // under Root that has, so the result is null and one error line is logged.
    EXPECT_EQ(TransformExtension::FindBehaviour<Marker>(root->transform(), "Target"), nullptr);
    EXPECT_EQ(eng::Log::Captured(), "[error] Target is not has component \n");
}

TEST_F(TransformExtensionTest, FindBehaviourArrayKeepsTheSearchOrder) {
    // Now two of the three Targets carry a Marker. The first in order still has none and must be
    // skipped without leaving a null entry in the list.
    hiddenTarget->AddComponent<Marker>();
    using List = std::vector<Marker*>;
    EXPECT_EQ(TransformExtension::FindBehaviourArray<Marker>(root->transform(), "Target", false),
              (List{second->GetComponent<Marker>()}));
    EXPECT_EQ(TransformExtension::FindBehaviourArray<Marker>(root->transform(), "Target", true),
              (List{hiddenTarget->GetComponent<Marker>(), second->GetComponent<Marker>()}));
}

TEST_F(TransformExtensionTest, RealChildrenLeaveOutTheFirstComponentFound) {
    using List = std::vector<Marker*>;
    // A carries one itself: only what is below it (Hidden's, when inactive ones count).
    EXPECT_EQ(TransformExtension::GetComponentsInRealChildren<Marker>(a, true),
              (List{hidden->GetComponent<Marker>()}));
    // Hidden holds the only Marker below A and is inactive, so nothing is left once A's own is
    // dropped.
    EXPECT_TRUE(TransformExtension::GetComponentsInRealChildren<Marker>(a, false).empty());
    // Root has none: the first descendant's (A's) is left out.
    EXPECT_EQ(TransformExtension::GetComponentsInRealChildren<Marker>(root, true),
              (List{hidden->GetComponent<Marker>(), second->GetComponent<Marker>()}));
    // The active Markers are A's and that of the Target under Root, in this order. Dropping the
    // first leaves one.
    EXPECT_EQ(TransformExtension::GetComponentsInRealChildren<Marker>(root, false),
              (List{second->GetComponent<Marker>()}));
    // Nothing is found here at all, so leaving out the first must also cope with an empty list.
    EXPECT_TRUE(TransformExtension::GetComponentsInRealChildren<Marker>(deep, true).empty());
}
