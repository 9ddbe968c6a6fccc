/*
 * Solves projectile motion for rise time, launch speed and launch velocity; `gravityY` must be
 * negative, as the roots negate it.
 */
#include "game/util/PhysicsUtils.h"

#include <cmath>

// Height 5 under gravity -10 gives sqrt(100) / 10 = 1.
float PhysicsUtils::GetTimeInTop(float hight, float gravityY) {
    return std::sqrt(-2.0f * gravityY * hight) / -gravityY;
}

float PhysicsUtils::GetMaxPower(float distance, float gravityY) {
    return std::sqrt(-0.5f * gravityY * distance) / 0.70710677f;
}

// Distance 20 and height 5 under gravity -10 give a 45 degree angle and about (10, 10, 0).
eng::Vec3 PhysicsUtils::GetForce(float distance, float hight, float gravityY) {
    const float angle = std::atan(4.0f * hight / distance);
    const float speed = std::sqrt(-2.0f * gravityY * hight) / std::sin(angle);
    return eng::Vec3(std::cos(angle), std::sin(angle), 0.0f) * speed;
}
