/*
 * Pans its own object from single-finger drags and lets the motion fade out. Each Update first
 * lets ReadTouch renew `speed`, then moves by that step, clamps the position to the box measured
 * in Start, and only afterwards shrinks the step for the next frame. The drag lives between frames
 * in `beginP`, `endP`, `speed` and `isUpdateTouch`.
 */
#include "game/level/DragCameraMove.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

DG_REGISTER_COMPONENT(DragCameraMove);

namespace {
constexpr float kStopBelow = 0.01f;

/// One axis of the glide: small steps end, others shrink toward 0 without crossing it.
float Decelerate(float step, float rate, float dt) {
    // Ends the glide outright: with rate 1 and dt 0.02 a step of 0.5 becomes 0.48, while 0.009
    // becomes 0 at once.
    if (std::fabs(step) < kStopBelow) return 0;
    return eng::mathf::MoveTowards(step, 0, rate * dt);
}

/// `v` kept in [lo, hi]; the middle when the range is empty (bounds narrower than the view).
float ClampAxis(float v, float lo, float hi) {
    // Handled first because std::clamp is undefined when lo exceeds hi; lo 3 and hi 1 give 2.
    if (lo > hi) return (lo + hi) * 0.5f;
    return std::clamp(v, lo, hi);
}
} // namespace

void DragCameraMove::Reflect(eng::Fields& f) {
    f.Field("Bounds", Bounds);
    f.Field("deceleration", deceleration);
    f.Field("eyeCamera", eyeCamera);
}

void DragCameraMove::Start() {
    if (!eyeCamera) eyeCamera = eng::Camera::main();
    if (Bounds) {
        eng::Transform* t = Bounds->transform();
        eng::Vec2 half = Bounds->size() * 0.5f;
        eng::Vec2 c = Bounds->offset();
        // Inverted infinities let the first corner set both limits.
        eng::Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
        // All four corners are transformed, since on a rotated or mirrored box any of them may
        // hold an extreme.
        for (eng::Vec2 corner :
             {eng::Vec2{c.x - half.x, c.y - half.y}, eng::Vec2{c.x + half.x, c.y - half.y},
              eng::Vec2{c.x - half.x, c.y + half.y}, eng::Vec2{c.x + half.x, c.y + half.y}}) {
            eng::Vec3 w = t->TransformPoint({corner.x, corner.y, 0});
            lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
            hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
        }
        minVec3 = {lo.x, lo.y, 0};
        maxVec3 = {hi.x, hi.y, 0};
    }
    Clamp();
}

void DragCameraMove::Update() {
    if (eng::Input::touchCount() > 0) ReadTouch();
    if (speed == eng::Vec3{}) return;

    eng::Vec3 p = transform()->position();
    // The step is subtracted: a finger moving right pushes the camera left, so the scene goes with
    // the finger.
    transform()->SetPosition({p.x - speed.x, p.y - speed.y, p.z});
    Clamp();

    float dt = eng::Time::deltaTime();
    speed.x = Decelerate(speed.x, deceleration.x, dt);
    speed.y = Decelerate(speed.y, deceleration.y, dt);
    // The next move is then measured from the last point read, not from the start of the drag.
    beginP = endP;
    // Clears z too, which is never decelerated; the early return above compares the whole vector.
    if (speed.x == 0 && speed.y == 0) speed = {};
}

void DragCameraMove::ReadTouch() {
    // Runs before the finger count is checked, so a finger landing or lifting during a multi-touch
    // also forces a fresh start point.
    if (!isUpdateTouch) {
        for (const eng::Touch& t : eng::Input::touches()) {
            if (t.phase == eng::TouchPhase::Began || t.phase == eng::TouchPhase::Ended ||
                t.phase == eng::TouchPhase::Canceled) {
                isUpdateTouch = true;
                break;
            }
        }
    }
    if (eng::Input::touchCount() != 1) return;
    const eng::Touch& touch = eng::Input::GetTouch(0);
    // A restart only records the start point, which prevents a jump from the old one. A lone
    // finger lifting also lands here, and the zeroed step is what stops the glide.
    if (isUpdateTouch) {
        beginP = touch.position;
        speed = {};
        isUpdateTouch = false;
    } else if (touch.phase == eng::TouchPhase::Moved) {
        endP = touch.position;
        // Both points are converted with the camera where it stands now, so panning already done
        // does not enter the difference.
        speed = WorldPoint(endP) - WorldPoint(beginP);
    }
}

eng::Vec3 DragCameraMove::WorldPoint(eng::Vec2 screen) const {
    if (!eyeCamera) return {screen.x, screen.y, 0};
    return eyeCamera->ScreenToWorldPoint({screen.x, screen.y, eyeCamera->nearClipPlane()});
}

void DragCameraMove::Clamp() {
    if (!Bounds) return;
    float w = 0, h = 0;
    // Cameras here are orthographic: the view's half extents come from the main camera.
    if (eyeCamera) {
        eng::Camera* main = eng::Camera::main();
        float size = main ? main->orthographicSize() : eyeCamera->orthographicSize();
        int height = eng::Platform::ScreenHeight();
        float aspect = height > 0 ? static_cast<float>(eng::Platform::ScreenWidth()) / height : 1.0f;
        // With size 5 on a 1920×1080 screen, w is about 8.89 and h is 5; bounds from −20 to 20
        // then keep the centre's x within about ±11.11.
        w = size * aspect;
        h = size;
    }
    eng::Vec3 p = transform()->position();
    transform()->SetPosition(
        {ClampAxis(p.x, minVec3.x + w, maxVec3.x - w), ClampAxis(p.y, minVec3.y + h, maxVec3.y - h), p.z});
}
