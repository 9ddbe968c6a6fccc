#include "game/level/LandingView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/anim/FollowCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

DG_REGISTER_COMPONENT(LandingView);

namespace {
/// How close (world units) the target must come to its resting height to count as landed, and the
/// longest a view is held whatever happens (a vehicle caught on something on the way down).
constexpr float kLandedMargin = 0.15f;
constexpr float kLongestHold = 2.5f;
/// Frames in a row in which the target moves less than kStillPerFrame (world units) for the vehicle to
/// count as standing.
constexpr int kStillFrames = 6;
constexpr float kStillPerFrame = 0.003f;
} // namespace

void LandingView::Hold(eng::GameObject* vehicle, eng::Transform* target) {
    _vehicle = vehicle;
    _target = target;
    _holding = vehicle && target;
    _measured = false;
    _heldFor = 0;
    _stillFrames = 0;
    _lastTargetY = target ? target->position().y : 0;
}

bool LandingView::RestingTargetY(eng::GameObject* vehicle, const eng::Transform* target, float& y) {
    if (!vehicle || !target) return false;
    std::vector<eng::CircleCollider2D*> wheels;
    vehicle->GetComponentsInChildren<eng::CircleCollider2D>(wheels);
    float bottom = std::numeric_limits<float>::max(), x = target->position().x;
    for (const eng::CircleCollider2D* wheel : wheels) {
        if (wheel->isTrigger()) continue;
        const eng::Vec3 scale = wheel->transform()->lossyScale();
        const eng::Vec3 centre =
            wheel->transform()->TransformPoint({wheel->offset().x, wheel->offset().y, 0});
        const float lowest = centre.y - wheel->radius() * std::max(std::fabs(scale.x), std::fabs(scale.y));
        if (lowest < bottom) {
            bottom = lowest;
            x = centre.x;
        }
    }
    if (bottom == std::numeric_limits<float>::max()) return false;
    const eng::RaycastHit2D hit =
        eng::Physics2D::Raycast({x, bottom}, {0, -1}, 100.0f, eng::Layers::GetMask({"Ground", "Mechanism"}));
    if (!hit.collider) return false;
    y = hit.point.y + (target->position().y - bottom);
    return true;
}

void LandingView::LateUpdate() {
    if (!_holding) return;
    eng::GameObject* vehicle = _vehicle.Live();
    eng::Transform* target = _target.Live();
    auto* follow = GetComponent<eng::FollowCamera>();
    if (!vehicle || !target || !follow) return Release();
    // Measured at the first frame, once every object of the scene (the ground too) is in the world.
    if (!_measured) {
        _measured = true;
        if (!RestingTargetY(vehicle, target, _restY)) return Release();
    }
    _heldFor += eng::Time::deltaTime();
    // Landed: down by its resting height and no longer bouncing on its springs.
    const float y = target->position().y;
    const bool still = y <= _restY + kLandedMargin && std::fabs(y - _lastTargetY) < kStillPerFrame;
    _lastTargetY = y;
    _stillFrames = still ? _stillFrames + 1 : 0;
    if (_stillFrames >= kStillFrames || _heldFor >= kLongestHold) return Release();

    // The follow camera has placed the view for this frame; only its height is put back.
    const float viewY = _restY + follow->offset().y;
    const eng::Vec3 p = transform()->position();
    transform()->SetPosition({p.x, viewY, p.z});
    if (eng::Camera* main = eng::Camera::main(); main && main->transform() != transform()) {
        const eng::Vec3 m = main->transform()->position();
        main->transform()->SetPosition({m.x, viewY, m.z});
    }
}
