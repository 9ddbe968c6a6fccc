#pragma once
#include "engine/core/Math.h"

namespace eng {

class Camera;
class RectTransform;

/// Conversions between screen points (pixels, origin bottom-left) and UI rectangles. UI world space is
/// screen pixels (the canvas and its "UICamera" are set up so), so the camera is used only for world
/// objects outside a canvas; nullptr means the screen itself.
class RectTransformUtility {
public:
    /// The point in `rect`'s local space (relative to its pivot) under `screenPoint`; false when the
    /// rectangle is degenerate.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screenPoint,
                                                   const Camera* camera, Vec2& localPoint);
    /// Whether `screenPoint` lies inside `rect`.
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screenPoint,
                                             const Camera* camera);
    /// The screen point of a world point: through `camera` when given, else the world point itself.
    static Vec2 WorldToScreenPoint(const Camera* camera, Vec3 worldPoint);
};

} // namespace eng
