#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class BoxCollider2D;
class Camera;
class Fields;
} // namespace eng

/// A camera the player pans with one finger: the view follows the finger, glides on after the finger
/// rests while the pan step dies away by `deceleration` per second, stops at once when the finger lifts,
/// and, with `Bounds` set, never shows space outside that box. Two or more fingers are not read.
class DragCameraMove : public eng::Component {
public:
    /// The box the view stays inside (nullptr: no bounds).
    eng::BoxCollider2D* Bounds = nullptr;
    /// How fast the pan step dies away, world units per frame lost per second, per axis.
    eng::Vec3 deceleration{1, 1, 0};
    /// Corners of `Bounds`, world units (taken at start).
    eng::Vec3 minVec3;
    eng::Vec3 maxVec3;
    /// The finger's screen position at the previous and the latest move, pixels.
    eng::Vec2 beginP{0, 0};
    eng::Vec2 endP{0, 0};
    /// The pan step per frame, world units.
    eng::Vec3 speed{};
    /// Turns screen points into world points (the main camera when not set).
    eng::Camera* eyeCamera = nullptr;
    /// The next single-finger touch starts a new drag.
    bool isUpdateTouch = true;

    void Reflect(eng::Fields& f);

protected:
    void Start() override;
    void Update() override;

private:
    void ReadTouch();
    /// Keeps the view's half-extent inside the bounds (nothing without bounds).
    void Clamp();
    eng::Vec3 WorldPoint(eng::Vec2 screen) const;
};
