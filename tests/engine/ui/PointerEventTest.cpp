/*
 * Simulates presses, moves and releases on a canvas and checks which objects hear which pointer
 * events, and in what order. `Recorder` components and listener lambdas append "event:object"
 * entries to the shared `g_log`, which the tests compare as a whole, so an extra or missing event
 * fails as surely as a wrong one. Positions are canvas units from the centre, while the drag
 * threshold counts screen pixels, at 2/3 pixel per unit.
 */
#include "UITestSupport.h"
#include "engine/core/RegisterComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClickListener.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"

using namespace eng;
using uitest::UITest;

namespace {
std::vector<std::string> g_log;
using V = std::vector<std::string>;

// Records every pointer event it hears, with its object's name.
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler,
                  IDropHandler {
    void Log(const char* what) { g_log.push_back(std::string(what) + ":" + name()); }
    void OnPointerDown(PointerEventData&) override { Log("down"); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData&) override { Log("click"); }
    void OnBeginDrag(PointerEventData& d) override {
        Log("begin");
        // Keeps the point where the press began, not where the pointer was once the drag was
        // recognised.
        lastPress = d.pressPosition;
    }
    void OnDrag(PointerEventData&) override { Log("drag"); }
    void OnEndDrag(PointerEventData&) override { Log("end"); }
    void OnDrop(PointerEventData& d) override {
        Log("drop");
        // The name is copied, with an empty string standing for a drop that has no dragged object.
        dropDragged = d.pointerDrag ? d.pointerDrag->name() : "";
    }
    Vec2 lastPress;
    std::string dropDragged;
};

// `g_log` is global and keeps its entries from one test to the next, so it is emptied before each
// one.
class PointerEventTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        g_log.clear();
    }
};
} // namespace

TEST_F(PointerEventTest, ClickListenerHandsTheObjectToHandlersInOrder) {
    GameObject* btn = Box("StartBtn", {0, 0}, {200, 100});
    Box("Label", {0, 0}, {150, 50}, btn); // a child without handlers: the click bubbles up
    // Get returns the same listener when asked again, so handlers added from different places
    // gather in one list.
    ClickListener* l = ClickListener::Get(btn);
    EXPECT_EQ(ClickListener::Get(btn), l);
    l->AddListener([](GameObject* go) { g_log.push_back("first:" + go->name()); });
    l->AddListener([](GameObject* go) { g_log.push_back("audio:" + go->name()); });
    Tap({10, 0});
    EXPECT_EQ(g_log, (V{"first:StartBtn", "audio:StartBtn"}));

    // Press on the button, release elsewhere: no click.
    g_log.clear();
    // A click needs press and release on the same object; the release point lies outside the 200 x
    // 100 button.
    Press({10, 0});
    Release({500, 300});
    EXPECT_TRUE(g_log.empty());

    // A disabled listener hears nothing.
    l->SetEnabled(false);
    Tap({10, 0});
    EXPECT_TRUE(g_log.empty());
}

TEST_F(PointerEventTest, ButtonClicksOnlyWhileInteractable) {
    GameObject* go = Box("Btn", {0, 0}, {200, 100});
    auto* b = go->AddComponent<Button>();
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    Press({0, 0});
    EXPECT_TRUE(b->isPressed());
    // The pressed look is a slight shrink plus a tint on the image. Both must be undone on
    // release, or the button would stay small and coloured.
    EXPECT_NEAR(go->transform()->localScale().x, 0.95f, 1e-5f);
    EXPECT_NE(go->GetComponent<Image>()->tint(), Color::White());
    Release({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(go->transform()->localScale().x, 1.0f);
    EXPECT_EQ(go->GetComponent<Image>()->tint(), Color::White());

    b->SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    b->SetInteractable(true);
    // The button itself is interactable again here; a group on the canvas above it is enough to
    // block the click.
    canvasObject->AddComponent<CanvasGroup>()->SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventTest, DragBeginsPastTheThresholdAndDropComesBeforeEndDrag) {
    GameObject* source = Box("Source", {-300, 0}, {200, 200});
    auto* src = source->AddComponent<Recorder>();
    GameObject* target = Box("Target", {300, 0}, {200, 200});
    target->AddComponent<Recorder>();
    GameObject* item = Box("Item", {0, 0}, {100, 100}, target); // drops bubble up from the child

    Press({-300, 0});
    Move({-300 + 9, 0}); // 6 screen pixels: below the 10-pixel threshold
    EXPECT_EQ(g_log, (V{"down:Source"}));
    // The move that crosses the threshold delivers the begin and the first drag together.
    Move({-300 + 30, 0}); // 20 screen pixels
    EXPECT_EQ(g_log, (V{"down:Source", "begin:Source", "drag:Source"}));
    // The pointer is 20 pixels further on by now, but the event still reports the original press
    // point.
    EXPECT_EQ(src->lastPress, Screen({-300, 0}));
    Move({0, 0});
    Move({300, 0});
    // The release goes to the pressed source, although the pointer is over the target. The drop
    // follows, so the target can still act on the drag before the source hears that it ended. No
    // click is sent after a drag.
    Release({300, 0});
    (void)item;
    EXPECT_EQ(g_log, (V{"down:Source", "begin:Source", "drag:Source", "drag:Source", "drag:Source",
                        "up:Source", "drop:Target", "end:Source"}));
    EXPECT_EQ(target->GetComponent<Recorder>()->dropDragged, "Source");

    // Released over nothing: only the end of the drag, and no click.
    g_log.clear();
    Press({-300, 0});
    Move({-250, 0});
    // The jump to this point adds no drag entry, since no Move reported it.
    Release({800, 500});
    EXPECT_EQ(g_log, (V{"down:Source", "begin:Source", "drag:Source", "up:Source", "end:Source"}));

    // Released back over the source: it hears the drop, then the end.
    g_log.clear();
    Press({-300, 0});
    Move({-250, 0});
    // The source is a valid drop target for itself. Ending where the press began still gives no
    // click, because a drag took place.
    Release({-300, 0});
    EXPECT_EQ(g_log,
              (V{"down:Source", "begin:Source", "drag:Source", "up:Source", "drop:Source", "end:Source"}));
}

TEST_F(PointerEventTest, ElementsThatRefuseHitsDoNotTakeEventsFromWhatLiesBelow) {
    GameObject* slot = Box("Slot", {0, 0}, {200, 200});
    slot->AddComponent<Recorder>();
    GameObject* hidden = Box("HiddenPanel", {0, 0}, {1920, 1080});
    auto* cg = hidden->AddComponent<CanvasGroup>();
    hidden->AddComponent<Recorder>();
    // Zero alpha alone does not let events through: the second tap, with the panel still
    // invisible, lands on it. Only the blocksRaycasts flag makes the difference.
    cg->SetAlpha(0);
    cg->SetBlocksRaycasts(false);
    Tap({0, 0});
    EXPECT_EQ(g_log, (V{"down:Slot", "up:Slot", "click:Slot"}));

    g_log.clear();
    cg->SetBlocksRaycasts(true);
    Tap({0, 0});
    EXPECT_EQ(g_log, (V{"down:HiddenPanel", "up:HiddenPanel", "click:HiddenPanel"}));
}

TEST_F(PointerEventTest, DestroyedDragSourceEndsQuietly) {
    GameObject* source = Box("Source", {0, 0}, {200, 200});
    source->AddComponent<Recorder>();
    Press({0, 0});
    Move({50, 0});
    // Destroyed in the middle of a drag, the source must hear nothing further: no drag from the
    // next move, and no up or end from the release.
    Object::Destroy(source);
    Move({60, 0});
    Release({60, 0});
    EXPECT_EQ(g_log, (V{"down:Source", "begin:Source", "drag:Source"}));
}
