#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

/// What a tween needs to move a physics body through the physics engine rather than by setting its
/// drawn transform: the physics code fills one of these for its body (kinematic position moves, so
/// contacts with what rides on it stay right).
struct KinematicTarget {
    /// The body's component; the tween stops silently once it is destroyed and calls nothing after.
    Handle<Object> owner;
    /// The body's current position in world units.
    std::function<Vec2()> position;
    /// Moves the body to a world position through the physics engine.
    std::function<void(Vec2)> movePosition;
};

} // namespace eng
