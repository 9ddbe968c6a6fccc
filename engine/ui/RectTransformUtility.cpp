/*
 * Converts points between the screen, the world and a rectangle's local space, treating a null
 * camera as the identity. The containment test is built on the local conversion.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"

namespace eng {

namespace {
Vec3 ScreenToWorld(const Camera* camera, Vec2 screenPoint) {
    if (!camera) return {screenPoint.x, screenPoint.y, 0};
    Vec3 w = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    // Depth is dropped so that the point lies in the z = 0 plane.
    return {w.x, w.y, 0};
}
} // namespace

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screenPoint,
                                                              const Camera* camera, Vec2& localPoint) {
    if (!rect) return false;
    Vec3 s = rect->lossyScale();
    // A scale near zero on either axis cannot be inverted. The output point is then left
    // unwritten.
    if (std::fabs(s.x) < 1e-9f || std::fabs(s.y) < 1e-9f) return false;
    localPoint = rect->InverseTransformPoint(ScreenToWorld(camera, screenPoint)).xy();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screenPoint,
                                                        const Camera* camera) {
    Vec2 local;
    // The order matters: local holds a converted point only after the first call succeeds.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect->rect().Contains(local);
}

Vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vec3 worldPoint) {
    if (!camera) return worldPoint.xy();
    return camera->WorldToScreenPoint(worldPoint).xy();
}

} // namespace eng
