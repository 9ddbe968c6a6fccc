#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

/// One Box2D shape a collider asks for, in the collider object's local space with its scale applied.
/// Polygons are convex with 3 to 8 points; chains are open polylines of at least 2 points.
struct ColliderShape {
    enum class Kind { Circle, Polygon, Chain };
    Kind kind = Kind::Polygon;
    Vec2 center; // circles
    float radius = 0;
    std::vector<Vec2> points; // polygons and chains
};

} // namespace eng
