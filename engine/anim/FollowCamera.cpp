/*
 * Moves its own transform toward a target and copies the view to the main camera. Start settles
 * the first view; after that LateUpdate either jumps, when SetFollow has left a snap pending, or
 * glides by the damping. Each of these paths ends in Drive, so the camera gets the view even
 * without a target.
 */
#include "engine/anim/FollowCamera.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace eng {

DG_REGISTER_COMPONENT(FollowCamera);

namespace {
// ln(100): after `damping` seconds the remaining gap is 1% of what it was.
constexpr float kDampingRate = 4.6051702f;

// The gap shrinks by a factor that depends on elapsed time, so two half steps equal one whole
// step. With damping 0.5 and dt 0.25 a gap of 10 shrinks to about 1. Zero damping must return
// early, as it would divide by zero.
float Approach(float current, float target, float damping, float dt) {
    if (damping <= 0) return target;
    return current + (target - current) * (1.0f - std::exp(-kDampingRate * dt / damping));
}
} // namespace

void FollowCamera::Reflect(Fields& f) {
    f.Field("follow", _followRef);
    f.Field("orthographicSize", _orthographicSize);
    f.Field("damping", _damping);
    f.Field("offset", _offset);
    if (_orthographicSize <= 0) _orthographicSize = 5.4f;
}

Transform* FollowCamera::follow() const {
    return _follow.Live();
}

void FollowCamera::SetFollow(Transform* target) {
    _follow = target;
    _snapPending = true;
}

void FollowCamera::SetOrthographicSize(float size) {
    if (size > 0) _orthographicSize = size;
}

void FollowCamera::Start() {
    // An authored target counts only when code has not set one during creation.
    if (_followRef && !_follow.Live()) SetFollow(_followRef);
    // From here on only the handle is used, so the raw pointer cannot outlive its target.
    _followRef = nullptr;
    if (_follow.Live())
        SnapToTarget();
    else
        Drive();
}

void FollowCamera::SnapToTarget() {
    if (Transform* target = _follow.Live()) {
        Vec3 goal = target->position() + _offset;
        Vec3 p = transform()->position();
        transform()->SetPosition({goal.x, goal.y, p.z});
    }
    _snapPending = false;
    Drive();
}

void FollowCamera::LateUpdate() {
    Transform* target = _follow.Live();
    if (!target) {
        Drive();
        return;
    }
    if (_snapPending) {
        SnapToTarget();
        return;
    }
    float dt = Time::deltaTime();
    Vec3 goal = target->position() + _offset;
    Vec3 p = transform()->position();
    transform()->SetPosition(
        {Approach(p.x, goal.x, _damping.x, dt), Approach(p.y, goal.y, _damping.y, dt), p.z});
    Drive();
}

void FollowCamera::Drive() const {
    Camera* cam = Camera::main();
    if (!cam) return;
    Vec3 view = transform()->position();
    Transform* ct = cam->transform();
    // On the main camera's own object the transform already is the view; otherwise the camera
    // keeps its own z.
    if (ct != transform()) ct->SetPosition({view.x, view.y, ct->position().z});
    cam->SetOrthographicSize(_orthographicSize);
}

} // namespace eng
