#pragma once

namespace eng {

/// A joint motor: target speed in degrees per second and the largest torque (N·m) it may use to reach it.
struct JointMotor2D {
    float motorSpeed = 0.0f;
    float maxMotorTorque = 10000.0f;
};

/// A wheel joint's spring: oscillation frequency (Hz, 0 = rigid), damping ratio (0 … 1) and the world angle
/// of the suspension axis in degrees (90 = vertical).
struct JointSuspension2D {
    float dampingRatio = 0.7f;
    float frequency = 2.0f;
    float angle = 90.0f;
};

} // namespace eng
