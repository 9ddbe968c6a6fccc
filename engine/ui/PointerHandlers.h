#pragma once
#include "engine/ui/PointerEventData.h"

namespace eng {

// Pointer handler mixins. A component derives from the ones it wants; the event system finds a handler by
// bubbling from the hit object up to the first ancestor with an enabled component implementing the
// interface, and calls every such component on that object.

/// The pointer went down over this element (or a child without its own handler).
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
/// The pointer that went down on this element was released (wherever it is).
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
/// Pressed and released over the same element.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
/// A drag began on this element (the pointer moved past the drag threshold).
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
/// The pointer moved during a drag that began on this element.
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
/// A drag that began on this element ended. Comes after the drop on the element under the pointer.
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
/// A drag was released over this element.
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};
/// Lets an element refuse pointer hits at a point (a floating picture that must never take events).
struct ICanvasRaycastFilter {
    ICanvasRaycastFilter() { ++_live; }
    ICanvasRaycastFilter(const ICanvasRaycastFilter&) { ++_live; }
    ICanvasRaycastFilter& operator=(const ICanvasRaycastFilter&) = default;
    virtual ~ICanvasRaycastFilter() { --_live; }
    /// How many exist: with none, a ray cast asks no element's parents for one.
    static int Live() { return _live; }
    /// `screenPoint` in screen pixels, origin bottom-left; false = the element is not hit.
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) = 0;

private:
    static inline int _live = 0;
};

} // namespace eng
