#pragma once
#include "engine/core/Math.h"
#include "engine/physics/Physics2D.h"

/// Ballistic launch formulas. `gravityY` is the vertical component of the gravity, negative downwards: by
/// default the physics world's at the moment of the call (-9.81 unless changed).
class PhysicsUtils {
public:
    /// Seconds to reach the top of a throw `hight` high: sqrt(-2 g hight) / -g.
    static float GetTimeInTop(float hight, float gravityY = eng::Physics2D::gravity().y);
    /// Launch speed of a 45-degree throw that lands `distance` away: sqrt(-0.5 g distance) / 0.70710677.
    static float GetMaxPower(float distance, float gravityY = eng::Physics2D::gravity().y);
    /// Launch velocity of a throw over `distance` whose top is `hight` high: angle atan(4 hight / distance),
    /// speed sqrt(-2 g hight) / sin(angle), direction (cos, sin, 0).
    static eng::Vec3 GetForce(float distance, float hight, float gravityY = eng::Physics2D::gravity().y);
};
