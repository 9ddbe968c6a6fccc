#pragma once
#include "engine/core/Math.h"

namespace eng {

class GameObject;

/// One hit of a UI ray cast.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    /// Place among the hits of one ray cast (higher is drawn later, on top).
    int depth = -1;
    Vec2 screenPosition;
    bool isValid() const { return gameObject != nullptr; }
};

/// What a pointer handler learns about the pointer. Positions are screen pixels (origin bottom-left).
/// The data is transient: object pointers are valid during the call only; do not keep a reference.
struct PointerEventData {
    int pointerId = 0; // the finger; 0 is the mouse / primary pointer
    int button = 0;    // always the left (primary) button
    Vec2 position;
    Vec2 delta;         // since the last frame
    Vec2 pressPosition; // where the press began
    /// The object that took the press (the pointer-down handler, or the click handler when none).
    GameObject* pointerPress = nullptr;
    /// The object hit at the press, before bubbling.
    GameObject* rawPointerPress = nullptr;
    /// The object that receives the drag events (the drag handler found at the press).
    GameObject* pointerDrag = nullptr;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool dragging = false;
    bool eligibleForClick = false;
};

} // namespace eng
