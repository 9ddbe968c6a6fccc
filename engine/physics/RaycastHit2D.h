#pragma once
#include "engine/core/Math.h"

namespace eng {

class Collider2D;

/// The result of a 2D ray cast. False (null collider) when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;         ///< world point of the hit; the origin for a ray starting inside a collider
    Vec2 normal;        ///< surface normal at the hit (zero for a ray starting inside a collider)
    float distance = 0; ///< world units from the origin
    float fraction = 0; ///< distance / the ray's length
    explicit operator bool() const { return collider != nullptr; }
};

} // namespace eng
