#include "UITestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"

using namespace eng;
using uitest::UITest;

namespace {
std::vector<std::string> Names(Vec2 screen) {
    std::vector<RaycastResult> hits;
    EventSystem::RaycastAll(screen, hits);
    std::vector<std::string> out;
    for (auto& h : hits)
        out.push_back(h.gameObject->name());
    return out;
}
using V = std::vector<std::string>;

struct NeverHit : Component, ICanvasRaycastFilter {
    bool IsRaycastLocationValid(Vec2) override { return false; }
};
} // namespace

TEST_F(UITest, RaycastFindsTheLastSiblingFirstAndChildrenAboveParents) {
    GameObject* back = Box("Back", {0, 0}, {400, 400});
    Box("BackChild", {0, 0}, {100, 100}, back);
    Box("Front", {50, 0}, {400, 400});
    EXPECT_EQ(Names(Screen({0, 0})), (V{"Front", "BackChild", "Back"}));
    EXPECT_EQ(Names(Screen({-180, 0})), (V{"Back"}));
    EXPECT_EQ(EventSystem::Raycast(Screen({0, 0})).gameObject->name(), "Front");

    // Moving a panel last draws it on top.
    back->transform()->SetAsLastSibling();
    EXPECT_EQ(Names(Screen({0, 0})), (V{"BackChild", "Back", "Front"}));
}

TEST_F(UITest, RaycastHonoursTargetsActivityGroupsAndFilters) {
    Box("Back", {0, 0}, {400, 400});
    GameObject* label = Box("Label", {0, 0}, {400, 400});
    label->GetComponent<Image>()->SetRaycastTarget(false);
    GameObject* hidden = Box("Hidden", {0, 0}, {400, 400});
    hidden->SetActive(false);
    GameObject* floating = Box("Floating", {0, 0}, {400, 400});
    floating->AddComponent<NeverHit>();
    GameObject* group = Box("Group", {0, 0}, {400, 400});
    group->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Box("InGroup", {0, 0}, {50, 50}, group);
    EXPECT_EQ(Names(Screen({0, 0})), (V{"Back"}));

    // A group that ignores its parents takes hits again.
    GameObject* inner = Box("Inner", {0, 0}, {20, 20}, group);
    auto* cg = inner->AddComponent<CanvasGroup>();
    cg->SetIgnoreParentGroups(true);
    EXPECT_EQ(Names(Screen({0, 0})), (V{"Inner", "Back"}));
}

TEST_F(UITest, PointerOverUiFollowsTheMouse) {
    Box("Button", {0, 0}, {200, 200});
    Input::FeedPointer(0, 640, 360, false); // a hover: the mouse moves without a press
    Engine::Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    Input::FeedPointer(0, 10, 10, false);
    Engine::Frame();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(3)); // no such finger
}

TEST_F(UITest, CanvasGroupsCombineDownTheTree) {
    GameObject* outer = Box("Outer", {0, 0}, {400, 400});
    GameObject* mid = Box("Mid", {0, 0}, {300, 300}, outer);
    GameObject* leaf = Box("Leaf", {0, 0}, {100, 100}, mid);
    auto* a = outer->AddComponent<CanvasGroup>();
    auto* b = mid->AddComponent<CanvasGroup>();
    a->SetAlpha(0.5f);
    b->SetAlpha(0.4f);
    CanvasGroup::State s = CanvasGroup::Resolve(leaf);
    EXPECT_NEAR(s.alpha, 0.2f, 1e-6f);
    EXPECT_TRUE(s.interactable);
    EXPECT_TRUE(s.blocksRaycasts);

    a->SetInteractable(false);
    b->SetInteractable(true);
    EXPECT_FALSE(CanvasGroup::Resolve(leaf).interactable); // an ancestor's "no" wins
    b->SetEnabled(false);
    EXPECT_NEAR(CanvasGroup::Resolve(leaf).alpha, 0.5f, 1e-6f); // a disabled group counts for nothing
    a->SetAlpha(3);
    EXPECT_EQ(a->alpha(), 1.0f);
    // A group being destroyed counts for nothing from the moment it is asked to go; a new one counts.
    b->SetEnabled(true);
    Object::Destroy(b);
    EXPECT_NEAR(CanvasGroup::Resolve(leaf).alpha, 1.0f, 1e-6f);
    b = mid->AddComponent<CanvasGroup>();
    b->SetAlpha(0.4f);
    EXPECT_NEAR(CanvasGroup::Resolve(leaf).alpha, 0.4f, 1e-6f);

    // The drawing list carries the combined state too.
    b->SetEnabled(true);
    a->SetBlocksRaycasts(false);
    for (auto& e : EventSystem::CollectElements())
        if (e.graphic->gameObject() == leaf) {
            EXPECT_NEAR(e.group.alpha, 0.4f, 1e-6f);
            EXPECT_FALSE(e.group.blocksRaycasts);
            EXPECT_FALSE(e.group.interactable);
        }
}

TEST_F(UITest, NothingOutsideABoxedCanvasTakesHits) {
    // On a 21:9 screen the 16:9 layout sits between bars 300 px wide; art reaching past its edge is cut
    // there, and so are its hits.
    Platform::SetScreenSize(2520, 1080);
    canvas->ApplyScaler();
    Box("Wide", {0, 0}, {2520, 200});
    EXPECT_EQ(Names({1260, 540}), (V{"Wide"}));
    EXPECT_EQ(Names({301, 540}), (V{"Wide"}));
    EXPECT_EQ(Names({150, 540}), V{});
    EXPECT_EQ(Names({2400, 540}), V{});
}
