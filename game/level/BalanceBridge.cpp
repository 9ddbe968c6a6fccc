/*
 * Tilts the plank by tweening its local rotation to one of two fixed angles, and publishes both
 * turns by name next to the inherited message operations.
 */
#include "game/level/BalanceBridge.h"

#include "engine/core/RegisterComponent.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

DG_REGISTER_COMPONENT(BalanceBridge);

namespace {
constexpr float kTiltDegrees = 12;
constexpr float kTiltSeconds = 2;
} // namespace

void BalanceBridge::Operations(eng::OperationTable<BalanceBridge>& ops) {
    AddBaseOperations(ops);
    ops.Add("RotateRight", &BalanceBridge::RotateRight);
    ops.Add("RotateLeft", &BalanceBridge::RotateLeft);
}

void BalanceBridge::RotateRight() {
    // The angle is a target, not a step: from +12 this turns through 24 degrees, still in 2 s.
    eng::Tweens::LocalRotate(transform(), {0, 0, -kTiltDegrees}, kTiltSeconds, eng::RotateMode::Shortest);
}

void BalanceBridge::RotateLeft() {
    eng::Tweens::LocalRotate(transform(), {0, 0, kTiltDegrees}, kTiltSeconds, eng::RotateMode::Shortest);
}
