/*
 * Tests matching a sprite to a name, then the two hooks that take a name to an object on the
 * canvas and that object to a window point. The hooks are checked for being set before they are
 * called. The points are compared with the fixture's own mapping from canvas to screen.
 */
#include "engine/ui/UIAutomation.h"
#include "UITestSupport.h"
#include "engine/core/Automation.h"

using namespace eng;
using uitest::UITest;

TEST(SpriteNameShows, MatchesTheNameOrTheNameFollowedByAParenthesis) {
    struct Case {
        const char* sprite;
        const char* name;
        bool shows;
    };
    // An empty name matches nothing, and the parenthesis must follow at once: the space in "Body03
    // (1)" makes it fail.
    const Case cases[] = {
        {"Body03(Clone)", "Body03", true}, {"Body03", "Body03", true},      {"Body030", "Body03", false},
        {"Body0", "Body03", false},        {"Body03 (1)", "Body03", false}, {"Body03", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpriteNameShows(c.sprite, c.name), c.shows) << c.sprite << " / " << c.name;
}

TEST_F(UITest, AutomationFindsImagesBySpriteAndScreenPointsOfUiObjects) {
    auto& hooks = AutomationHooks::Get();
    ASSERT_TRUE(hooks.findImageShowingSprite);
    ASSERT_TRUE(hooks.screenPointOf);

    // The inactive box and the one that takes no raycasts show the same sprite, so finding SlotB
    // proves that both are passed over.
    GameObject* hiddenSlot = Box("HiddenSlot", {0, 0}, {100, 100});
    hiddenSlot->GetComponent<Image>()->SetSprite("AssembleParts/Body03");
    hiddenSlot->SetActive(false);
    GameObject* shut = Box("ShutSlot", {0, 0}, {100, 100});
    shut->GetComponent<Image>()->SetSprite("AssembleParts/Body03");
    shut->GetComponent<Image>()->SetRaycastTarget(false);
    GameObject* slot = Box("SlotB", {-300, 200}, {100, 100});
    slot->GetComponent<Image>()->SetSprite("AssembleParts/Body03");
    ASSERT_TRUE(SpriteNameShows(slot->GetComponent<Image>()->spriteName(), "Body03"));

    EXPECT_EQ(hooks.findImageShowingSprite("Body03"), slot);
    EXPECT_EQ(hooks.findImageShowingSprite("Body04"), nullptr);

    // Window pixels, top-left origin, of the rectangle's centre.
    Vec2 p;
    ASSERT_TRUE(hooks.screenPointOf(slot, p));
    // Screen gives (440, 493.33) with y going up, so the hook must return y = 720 - 493.33 =
    // 226.67.
    Vec2 s = Screen({-300, 200});
    EXPECT_NEAR(p.x, s.x, 0.01f);
    EXPECT_NEAR(p.y, 720 - s.y, 0.01f);
    // Its centre falls at x = 640 + 2000 * 2/3 = 1973, beyond the 1280 pixel width.
    GameObject* off = Box("Off", {2000, 0}, {100, 100});
    EXPECT_FALSE(hooks.screenPointOf(off, p));
    EXPECT_FALSE(hooks.screenPointOf(hiddenSlot, p));
}
