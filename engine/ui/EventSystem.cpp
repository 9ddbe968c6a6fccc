/*
 * Turns the frame's touches into pointer events and finds the UI elements under a point.
 * BeginFrame sends each touch by its phase to Press, Move or Release, which share one PointerState
 * per held finger and cast a fresh ray each time. RaycastAll filters the enabled graphics and
 * sorts the hits, while CollectElements walks the canvas trees to list them in drawing order.
 * Everything lives in one static EventState whose buffers are reused, so a later call overwrites
 * the lists of an earlier one.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/SwipeGesture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIAutomation.h"

namespace eng {

DG_ENGINE_SYSTEM(EventSystem);

namespace {

// The handles are the lasting record, and the raw pointers in data are only refreshed from them.
// The press, click and drag targets are kept apart because each is looked up by its own handler
// type and may be a different ancestor of the object that was hit.
struct PointerState {
    int id = 0;
    bool held = false;
    PointerEventData data;
    Handle<GameObject> press, rawPress, drag, click;
};

// A ray cast hit with its place in the drawing order: the root canvas, then the sibling indices from the
// canvas down, then the component's index on its object.
struct OrderedHit {
    Graphic* graphic = nullptr;
    int canvas = 0;
    int depth = 0;
    int path[48] = {};
    int component = 0;
};

// Compares from the canvas downwards; the first differing sibling index decides. Path {0,1,5}
// comes before {0,2} because 1 < 2, however deep it goes, while {0,2} comes before {0,2,0} as its
// parent. A graphic on the canvas object itself has an empty path and so lies below the rest of
// its canvas.
bool DrawnBefore(const OrderedHit& a, const OrderedHit& b) {
    if (a.canvas != b.canvas) return a.canvas < b.canvas;
    for (int i = 0; i < a.depth && i < b.depth; ++i)
        if (a.path[i] != b.path[i]) return a.path[i] < b.path[i];
    if (a.depth != b.depth) return a.depth < b.depth; // a parent is drawn before its children
    return a.component < b.component;
}

struct EventState {
    std::vector<EventSystem::Element> elements;
    std::vector<RaycastResult> hits;
    std::vector<OrderedHit> ordered;
    std::vector<PointerState> pointers;
    float dragThreshold = 10;
};

EventState& S() {
    static EventState s;
    return s;
}

// Takes state by value, so a group affects its own subtree and not the siblings visited
// afterwards. Appending an object before recursing into its children gives the bottom-first order.
void Collect(GameObject* go, CanvasGroup::State state, const Canvas* canvas,
             std::vector<EventSystem::Element>& out) {
    if (go->Destroyed() || !go->activeInHierarchy()) return;
    // Groups are applied in a pass of their own because a CanvasGroup may come after the graphic
    // in the component list and must still affect it.
    const auto& comps = go->components();
    for (auto& c : comps)
        if (auto* g = dynamic_cast<const CanvasGroup*>(c.get())) g->Apply(state);
    for (auto& c : comps)
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled() && !g->Destroyed())
            out.push_back({g, state, canvas});
    for (Transform* child : go->transform()->children())
        Collect(child->gameObject(), state, canvas, out);
}

bool PassesFilters(GameObject* go, Vec2 p) {
    // Skips the walk over all ancestors and their components when no filter is live.
    if (ICanvasRaycastFilter::Live() == 0) return true;
    for (GameObject* g = go; g; g = g->ParentObject())
        for (auto& c : g->components())
            if (auto* f = dynamic_cast<ICanvasRaycastFilter*>(c.get()); f && c->enabled() && !c->Destroyed())
                if (!f->IsRaycastLocationValid(p)) return false;
    return true;
}

// Gives null for a finger without a recorded press, and BeginFrame then ignores its move or
// release.
PointerState* FindPointer(int id) {
    for (auto& p : S().pointers)
        if (p.held && p.id == id) return &p;
    return nullptr;
}

// Reuses a released slot before growing the vector. The slot is not yet marked as held, so the
// caller must do that, or the next call could hand out the same one.
PointerState& NewPointer(int id) {
    for (auto& p : S().pointers)
        if (!p.held) {
            p = PointerState{};
            p.id = id;
            return p;
        }
    S().pointers.push_back(PointerState{});
    S().pointers.back().id = id;
    return S().pointers.back();
}

// Refreshes the transient pointers of the event data from the handles (objects may have gone).
void SyncData(PointerState& p) {
    p.data.pointerPress = p.press.Live();
    p.data.rawPointerPress = p.rawPress.Live();
    p.data.pointerDrag = p.drag.Live();
}

void Press(PointerState& p, const Touch& t) {
    PointerEventData& d = p.data;
    d = PointerEventData{};
    d.pointerId = t.fingerId;
    d.position = d.pressPosition = t.position;
    d.eligibleForClick = true;
    d.pointerCurrentRaycast = d.pointerPressRaycast = EventSystem::Raycast(t.position);
    GameObject* hit = d.pointerCurrentRaycast.gameObject;
    p.rawPress = hit;
    d.rawPointerPress = hit;
    // The click and drag targets are fixed before the down event goes out, so a down handler that
    // rearranges the tree does not change them.
    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    p.click = click;
    p.drag = drag;
    d.pointerDrag = drag;
    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // When nothing handles pointer down, the click handler stands in as the pressed object, so it
    // can still receive the pointer up.
    if (!press) press = click;
    p.press = press;
    SyncData(p);
}

void Move(PointerState& p, const Touch& t) {
    PointerEventData& d = p.data;
    SyncData(p);
    d.position = t.position;
    d.delta = t.deltaPosition;
    d.pointerCurrentRaycast = EventSystem::Raycast(t.position);
    GameObject* drag = d.pointerDrag;
    // Compares squared lengths to avoid a square root: with a threshold of 10, a move of (6, 8)
    // gives 36 + 64 = 100 and just starts the drag.
    if (drag && !d.dragging &&
        (t.position - d.pressPosition).SqrLength() >= S().dragThreshold * S().dragThreshold) {
        d.dragging = true;
        // A drag is not a click; the press target hears its release now when it is not the dragged one.
        d.eligibleForClick = false;
        if (d.pointerPress && d.pointerPress != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress,
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            p.press.Reset();
            d.pointerPress = nullptr;
        }
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    }
    // The begin handler may have destroyed the dragged object, so the pointers are refreshed
    // before OnDrag. A first drag event can follow OnBeginDrag in the same call; a touch without
    // movement sends none.
    SyncData(p);
    if (d.dragging && d.pointerDrag && d.delta.SqrLength() > 0)
        ExecuteEvents::Execute<IDragHandler>(d.pointerDrag, [&](IDragHandler& h) { h.OnDrag(d); });
}

// Sends pointer up, then either click or drop, then end drag. A canceled touch still gets the up
// and end events, so that handlers can finish, but never a click or drop.
void Release(PointerState& p, const Touch& t) {
    PointerEventData& d = p.data;
    bool canceled = t.phase == TouchPhase::Canceled;
    SyncData(p);
    d.position = t.position;
    d.delta = t.deltaPosition;
    d.pointerCurrentRaycast = EventSystem::Raycast(t.position);
    GameObject* over = d.pointerCurrentRaycast.gameObject;
    if (d.pointerPress)
        ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress,
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Read after the up handler has run, so a click target destroyed by it is null here. Comparing
    // handlers instead of hit elements lets a press on one child and a release on another still
    // click their common parent.
    GameObject* click = p.click.Live();
    if (!canceled && d.eligibleForClick && click &&
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(over) == click) {
        ExecuteEvents::Execute<IPointerClickHandler>(click,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    } else if (!canceled && d.dragging && d.pointerDrag) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(d); });
    }
    d.eligibleForClick = false;
    SyncData(p);
    if (d.dragging && d.pointerDrag)
        ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    // Cleared last, so PointerData still finds this pointer while the handlers above run.
    p.held = false;
}

} // namespace

bool EventSystem::Init(const EngineOptions& /*options*/) {
    S().pointers.clear();
    // Swipes are tested with the same ray cast as pointer events, so both agree on what counts as
    // UI.
    SwipeGesture::SetOverUiTest([](Vec2 p) { return Raycast(p).isValid(); });
    InstallUIAutomationHooks();
    return true;
}

void EventSystem::Shutdown() {
    S().pointers.clear();
}

void EventSystem::BeginFrame() {
    const std::vector<Touch>& touches = Input::touches();
    for (size_t i = 0; i < touches.size(); ++i) {
        // A copy, so a handler that leads to a change of the touch list cannot alter the touch
        // being dispatched.
        const Touch t = touches[i];
        switch (t.phase) {
        case TouchPhase::Began: {
            PointerState& p = NewPointer(t.fingerId);
            // Set before Press so that a down handler can already look this pointer up through
            // PointerData.
            p.held = true;
            Press(p, t);
            break;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (PointerState* p = FindPointer(t.fingerId)) Move(*p, t);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (PointerState* p = FindPointer(t.fingerId)) Release(*p, t);
            break;
        }
    }
}

const std::vector<EventSystem::Element>& EventSystem::CollectElements() {
    auto& out = S().elements;
    out.clear();
    for (Canvas* c : Canvas::RootCanvases()) {
        c->ApplyScaler();
        Collect(c->gameObject(), CanvasGroup::State{}, c, out);
    }
    return out;
}

void EventSystem::RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out) {
    out.clear();
    const std::vector<Canvas*>& canvases = Canvas::RootCanvases();
    // Scaling comes first because the hit tests below use rectangles that must fit the current
    // screen.
    for (Canvas* c : canvases)
        c->ApplyScaler();
    // Test every enabled graphic, then order only the hits: far cheaper than walking the whole tree.
    auto& ordered = S().ordered;
    ordered.clear();
    for (Graphic* g : Graphic::Enabled()) {
        GameObject* go = g->gameObject();
        if (!g->raycastTarget() || go->Destroyed() || !go->activeInHierarchy()) continue;
        if (!g->ContainsScreenPoint(screenPoint)) continue;
        OrderedHit h;
        h.graphic = g;
        // The path from the object up to its root canvas, reversed below.
        int canvas = -1;
        for (GameObject* a = go; a; a = a->ParentObject()) {
            // Only a canvas in the root list ends the walk; a nested one adds its sibling index
            // like any other object. The root's own index stays out of the path, since its
            // position in the list already ranks it.
            if (auto* c = a->GetComponent<Canvas>()) {
                auto it = std::find(canvases.begin(), canvases.end(), c);
                if (it != canvases.end()) {
                    canvas = static_cast<int>(it - canvases.begin());
                    break;
                }
            }
            if (h.depth < 48) h.path[h.depth++] = a->transform()->GetSiblingIndex();
        }
        if (canvas < 0) continue; // not on a canvas
        // Outside its canvas's region nothing is drawn, so nothing there takes a hit either.
        if (canvases[static_cast<size_t>(canvas)]->isBoxed() &&
            !canvases[static_cast<size_t>(canvas)]->screenRegion().Contains(screenPoint))
            continue;
        h.canvas = canvas;
        std::reverse(h.path, h.path + h.depth);
        const auto& comps = go->components();
        for (size_t i = 0; i < comps.size(); ++i)
            if (comps[i].get() == g) h.component = static_cast<int>(i);
        // These checks climb the ancestors again, so they are left until the point is known to be
        // inside the graphic.
        if (!CanvasGroup::Resolve(go).blocksRaycasts || !PassesFilters(go, screenPoint)) continue;
        ordered.push_back(h);
    }
    // The swapped arguments reverse the drawing order and put the topmost hit first.
    std::sort(ordered.begin(), ordered.end(),
              [](const OrderedHit& a, const OrderedHit& b) { return DrawnBefore(b, a); });
    // The second value counts down as the list goes on: of three hits the topmost gets 2 and the
    // lowest 0.
    for (size_t i = 0; i < ordered.size(); ++i)
        out.push_back(
            {ordered[i].graphic->gameObject(), static_cast<int>(ordered.size() - 1 - i), screenPoint});
}

RaycastResult EventSystem::Raycast(Vec2 screenPoint) {
    auto& hits = S().hits;
    RaycastAll(screenPoint, hits);
    // Returned by value, so the result survives the next cast into the shared buffer.
    return hits.empty() ? RaycastResult{} : hits.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    // Any negative id means the mouse. A finger id that is not among the current touches gives
    // false.
    if (pointerId < 0) return Raycast(Input::mousePosition()).isValid();
    for (const Touch& t : Input::touches())
        if (t.fingerId == pointerId) return Raycast(t.position).isValid();
    return false;
}

float EventSystem::dragThreshold() {
    return S().dragThreshold;
}

void EventSystem::SetDragThreshold(float pixels) {
    // The threshold is squared when used, so -10 would act like 10 if it were not raised to 0.
    S().dragThreshold = pixels < 0 ? 0 : pixels;
}

const PointerEventData* EventSystem::PointerData(int pointerId) {
    PointerState* p = FindPointer(pointerId);
    if (!p) return nullptr;
    SyncData(*p);
    // Points into the pointer vector, so a new press that makes the vector grow invalidates it.
    return &p->data;
}

} // namespace eng
