#pragma once
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

class Canvas;
class Graphic;
class GameObject;

/// The UI pointer event system (one per process). At the start of each frame, after the input has been
/// read, it casts every pointer into the UI from the top of the drawing order down and sends, by
/// bubbling to the first ancestor with a handler: pointer down, pointer up, click (press and release on
/// the same click handler, no drag in between), begin drag (once the pointer has moved dragThreshold
/// pixels from the press), drag, drop (on the element under the pointer) and end drag (on the element
/// where the drag began) — the drop always before the end of the drag.
class EventSystem : public EngineSystem {
public:
    int Order() const override { return 40; }
    bool Init(const EngineOptions& options) override;
    void BeginFrame() override;
    void Shutdown() override;

    /// An element of the drawing order with the combined state of the canvas groups above it.
    struct Element {
        Graphic* graphic = nullptr;
        CanvasGroup::State group;
        const Canvas* canvas = nullptr; // the root canvas it is drawn on
    };
    /// The drawn UI elements of every root canvas, bottom first (canvas scalers are applied first). The
    /// list is reused: valid until the next call.
    static const std::vector<Element>& CollectElements();

    /// Every element of a canvas under `screenPoint` (screen pixels, origin bottom-left) that takes
    /// pointer hits, the topmost first. Honours raycastTarget, canvas groups' blocksRaycasts and raycast
    /// filters. Allocation-free once `out` has grown.
    static void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out);
    /// The topmost element under the point that takes pointer hits, or an invalid result.
    static RaycastResult Raycast(Vec2 screenPoint);
    /// Whether the pointer (-1: the mouse position; otherwise a held finger) is over a UI element.
    static bool IsPointerOverGameObject(int pointerId = -1);

    /// Distance in screen pixels the pointer must move from the press before a drag begins (default 10).
    static float dragThreshold();
    static void SetDragThreshold(float pixels);
    /// The event data of a held pointer, or nullptr. Transient: valid during the current frame only.
    static const PointerEventData* PointerData(int pointerId);
};

} // namespace eng
