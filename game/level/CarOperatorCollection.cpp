// The road-target step of CarOperator: selecting a touched target, the approach to the arm's reach, and
// the three collection sequences with their callbacks; where on the screen a collected gem flies to.
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/framework/AudioManager.h"
#include "game/framework/MsgCenter.h"
#include "game/framework/SysConst.h"
#include "game/level/CarOperator.h"
#include "game/util/TransformExtension.h"

namespace {
const std::string kFloorEnergy = "FloorEnergy";
const std::string kCliffEnergy = "CliffEnergy";
const std::string kBox = "Box";
const std::string kHappyCar = "HappyCar";

// An exact match of distances would hardly occur with motor-driven steps, so arrival is accepted
// within this many world units.
constexpr float kArrivalTolerance = 0.01f;
constexpr float kApproachMotor = 700.0f;
constexpr float kPassedFactor = -0.8f;
constexpr float kEnergyReward = 20.0f;

void Play(const std::string& clip) {
    AudioManager::Instance()->PlayOneShot(clip);
}

// The angle is an absolute local one, which is why turning to 0 brings a part back to the pose set
// in Start.
eng::Tween TurnZ(eng::Transform* t, float degrees, float seconds) {
    return eng::Tweens::LocalRotate(t, {0, 0, degrees}, seconds);
}

/// Unsigned angle between two plane vectors, degrees 0..180 (0 when either is zero).
float UnsignedAngle(eng::Vec2 a, eng::Vec2 b) {
    float lengths = a.Length() * b.Length();
    if (lengths < 1e-12f) return 0;
    // Rounding can push the quotient slightly past 1 or −1, where acos gives NaN; the clamp
    // prevents that.
    return std::acos(eng::mathf::Clamp(eng::Vec2::Dot(a, b) / lengths, -1.0f, 1.0f)) * eng::kRad2Deg;
}

// Looks at direct children only, and accepts both a null parent and a missing child.
void HideDirectChild(eng::GameObject* parent, const char* name) {
    if (!parent) return;
    if (eng::Transform* child = parent->transform()->Find(name)) child->gameObject()->SetActive(false);
}
} // namespace

// Has three outcomes: no canvas leaves the screen point as it was with no retry, a canvas without
// the icon asks for a retry, and a found icon stores its screen point. ReleaseGem calls it again
// while a retry is pending.
void CarOperator::FindEnergyTarget() {
    eng::GameObject* canvas = eng::World::Find(SysConst::ASSET_UI_PARENTCANVAS);
    _energyTargetPending = false;
    if (!canvas) return;
    eng::Transform* icon = TransformExtension::FindRecursively(canvas, "EnergyTipImg");
    if (!icon) {
        // The HUD is opened after the level is created; look again when a gem flies.
        _energyTargetPending = true;
        return;
    }
    eng::Transform* uiCamera = TransformExtension::FindRecursively(canvas, "UICamera");
    eng::Camera* camera = uiCamera ? uiCamera->gameObject()->GetComponent<eng::Camera>() : nullptr;
    _energyTargetScreenV2 = eng::RectTransformUtility::WorldToScreenPoint(camera, icon->position());
}

eng::GameObject* CarOperator::HitObject() const {
    // The result is null once the collider is destroyed, so the sequence callbacks ask again each
    // time instead of keeping the pointer.
    eng::Collider2D* collider = _hitCollider.Live();
    return collider ? collider->gameObject() : nullptr;
}

// Works in three phases: with no target it looks for a press, with a target it drives to the right
// distance, and during a collection it waits until the flags are cleared.
void CarOperator::CollectRoadTarget() {
    if (!_isHitRoadTarget) {
        SelectRoadTarget();
        return;
    }
    if (_isCollecting) return;
    eng::Vec2 a = _armPoint->position().xy();
    eng::Vec2 t = _targetPos;
    // Positive when the arm is too close, negative when it is too far away.
    float error = _standOffDistance - eng::Vec2::Distance(a, t);
    // The distance alone is not enough: it also matches on the far side of the target, so the arm
    // must be to its left as well.
    if (std::fabs(error) <= kArrivalTolerance && a.x < t.x) {
        StartCollection();
        return;
    }
    // The factor shrinks with the remaining error but stays between 0.1 and 0.6, so the vehicle
    // slows down near the goal without stalling. Having passed the target takes priority over the
    // distance.
    float s;
    if (a.x - t.x > 0)
        s = kPassedFactor; // the arm has passed the target: back up
    else if (error > 0)
        s = -eng::mathf::Clamp(std::fabs(error), 0.1f, 0.6f); // too close
    else
        s = eng::mathf::Clamp(std::fabs(error), 0.1f, 0.6f); // too far
    // With a stand-off of 3 and a distance of 3.5 the error is −0.5, the factor 0.5 and the motor
    // speed 350. Past the target it is −560.
    SetMotorSpeeds(s * kApproachMotor);
    ApplyMotors();
    _messageData.Key = SysConst::MVC_BattlePanel_UpdateDriverState;
    _messageData.Values = true;
    MsgCenter::SendMessage(SysConst::MVC_BattlePanel, _messageData);
}

void CarOperator::SelectRoadTarget() {
    if (!eng::Input::GetMouseButtonDown(0)) return;
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    eng::Vec2 screen = eng::Input::mousePosition();
    eng::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    // The ray has no direction, so it asks for a collider at the pressed point itself.
    hitTarget = eng::Physics2D::Raycast(world.xy(), {0, 0});
    _hitCollider = hitTarget.collider;
    if (!hitTarget) return;
    eng::GameObject* hit = hitTarget.collider->gameObject();
    const std::string& tag = hit->tag();
    // Any other object leaves _isHitRoadTarget false, and the press goes on to work as throttle.
    if (tag != kFloorEnergy && tag != kBox && tag != kCliffEnergy) return;
    // The position is copied, so the approach can finish even if the target is destroyed on the
    // way.
    _targetPos = hit->transform()->position().xy();
    _isHitRoadTarget = true;
    // The hint sits in different places: beside a floor target, under their common parent, but
    // directly below a box. Cliff targets have none switched off here.
    if (tag == kFloorEnergy)
        HideDirectChild(hit->ParentObject(), "LightTip");
    else if (tag == kBox)
        HideDirectChild(hit, "LightTip");
}

void CarOperator::StartCollection() {
    SetMotorSpeeds(0);
    ApplyMotors();
    // Set before anything else can return, so the approach does not start again on the next frame.
    _isCollecting = true;
    eng::Vec2 a = _armPoint->position().xy();
    eng::GameObject* hit = HitObject();
    eng::Vec2 target = hit ? hit->transform()->position().xy() : _targetPos;
    // This is the angle at the arm between the target and the rest point. With the target at (3,
    // −3) and the rest point at (2, 0) relative to the arm, it is 45 degrees. It carries no sign;
    // the sequences choose the direction.
    _armAngle = UnsignedAngle(target - a, _rePoint->position().xy() - a);
    if (!hit) return; // the target is gone: halted until StopCollectState
    const std::string& tag = hit->tag();
    if (tag == kFloorEnergy || tag == kBox || tag == kCliffEnergy) {
        char angle[32];
        std::snprintf(angle, sizeof angle, "%.1f", _armAngle);
        eng::Log::Info("CarOperator: collecting " + tag + " \"" + hit->name() + "\", arm angle " + angle);
    }
    if (tag == kFloorEnergy)
        CollectFloorEnergy();
    else if (tag == kBox)
        CollectBox();
    else if (tag == kCliffEnergy)
        CollectCliffEnergy();
}

void CarOperator::CollectFloorEnergy() {
    _collectFloorEnergySeq = BuildEnergySequence(false);
}

void CarOperator::CollectCliffEnergy() {
    _collectCliffEnergySeq = BuildEnergySequence(true);
}

// Runs for 3.5 s: the arm swings out for 0.8 s, the bucket scoops twice in 1.2 s, the ground opens
// at 2.0 s, the gem is released at 2.5 s, and the arm is back at 3.5 s, when the flags are
// cleared. Joined turns run together with the one before them.
eng::Sequence CarOperator::BuildEnergySequence(bool cliff) {
    // Cliff targets need the opposite swing to floor targets, and _armAngle itself is unsigned.
    float swing = cliff ? _armAngle : -_armAngle;
    return eng::Sequence::Create()
        .AppendCallback([] { Play(SysConst::ASSET_AUDIO_BA_GETGOX); })
        .Append(TurnZ(_armPoint, swing, 0.8f))
        .Join(TurnZ(_sArmPoint, 15, 0.8f))
        .AppendCallback([] { Play(SysConst::ASSET_AUDIO_BA_GETGEMSTONE); })
        .Append(TurnZ(_bucketPoint, 20, 0.3f))
        .Append(TurnZ(_bucketPoint, 0, 0.3f))
        .AppendCallback([] { Play(SysConst::ASSET_AUDIO_BA_SCOOP); })
        .Append(TurnZ(_bucketPoint, 20, 0.3f))
        .Append(TurnZ(_bucketPoint, 0, 0.3f))
        .AppendCallback([this] { Reveal(); })
        .AppendInterval(0.5f)
        .AppendCallback([this, cliff] { ReleaseGem(cliff); })
        .AppendCallback([] { Play(SysConst::ASSET_AUDIO_BA_GETGOX); })
        .Append(TurnZ(_armPoint, 0, 1.0f))
        .Join(TurnZ(_sArmPoint, 0, 1.0f))
        .AppendCallback([this] { EndCollection(); })
        .SetLink(this);
}

void CarOperator::Reveal() {
    eng::Collider2D* collider = _hitCollider.Live();
    if (!collider) return;
    // With its collider off, the dug spot can no longer be picked by the raycast in
    // SelectRoadTarget.
    collider->SetEnabled(false);
    // The search includes inactive children, since the mask may still be switched off at this
    // point.
    eng::SpriteMask* mask = collider->gameObject()->GetComponentInChildren<eng::SpriteMask>(true);
    if (mask) mask->gameObject()->SetActive(true);
}

void CarOperator::ReleaseGem(bool cliff) {
    eng::GameObject* hit = HitObject();
    eng::GameObject* energy = hit ? hit->ParentObject() : nullptr;
    if (!energy) return;
    std::vector<eng::SpriteMask*> masks;
    energy->GetComponentsInChildren<eng::SpriteMask>(masks, false);
    // Counts the holes dug so far under the common parent; inactive masks are left out of the
    // search. After the first scoop the count is 1 and nothing is released, after the second it is
    // 2.
    int active = 0;
    for (eng::SpriteMask* m : masks)
        if (m->enabled()) ++active;
    // Only the scoop that uncovers the object's second mask frees the gem.
    if (active != 2) return;
    if (cliff) CheerOnce();
    eng::Transform* gemPs = TransformExtension::FindRecursively(energy, "GemPS");
    if (gemPs) gemPs->gameObject()->SetActive(true);

    // If the HUD is still not there, the screen point keeps its previous value.
    if (_energyTargetPending) FindEnergyTarget();
    eng::Camera* camera = eng::Camera::main();
    _energyTargetWorldV3 =
        camera ? camera->ScreenToWorldPoint({_energyTargetScreenV2.x, _energyTargetScreenV2.y, 0})
               : energy->transform()->position();
    // The gem flies, not the dug ground around it: the energy object stays where it was dug, with its hole.
    // Content without a gem falls back to flying the whole object.
    eng::Transform* flying = gemPs ? gemPs : energy->transform();
    // Held weakly because the gem may be destroyed during the two-second flight; it is empty when
    // the content has no gem.
    eng::Handle<eng::Transform> sparkle = gemPs;
    // The flight is a sequence of its own, so it does not delay the arm. The arm is back after 1
    // s, and the vehicle can drive again about a second before the energy is credited.
    eng::Sequence::Create()
        .AppendCallback([] { Play(SysConst::ASSET_AUDIO_BA_GEMSTONEFLY); })
        .Append(eng::Tweens::Move(flying, _energyTargetWorldV3, 2.0f))
        .Join(eng::Tweens::Scale(flying, 0.0f, 2.0f))
        .AppendCallback([this, sparkle, cliff] {
            if (eng::Transform* ps = sparkle.Live()) ps->gameObject()->SetActive(false);
            if (!cliff) {
                // The stored driver state may be out of date after the flight, and CheerOnce
                // compares against it.
                RefreshDriverState();
                CheerOnce();
            }
            eng::Log::Info("CarOperator: a gem reached the energy bar (+20)");
            _messageData.Key = SysConst::MVC_BattlePanel_UpdateEnergy;
            _messageData.Values = kEnergyReward;
            MsgCenter::SendMessage(SysConst::MVC_BattlePanel, _messageData);
        })
        .SetLink(this);
}

// Needs a live target, which StartCollection has just checked. The box is gripped at 1.9 s, let go
// over the hopper at 3.2 s, and the collection ends at 4.2 s.
void CarOperator::CollectBox() {
    eng::GameObject* box = HitObject();
    // The new tag is none of the three target tags, so the box cannot be selected again.
    box->SetTag("default");
    // Simulation is off while the box is carried; otherwise physics would move it against the
    // tweens. The last callback turns it on again.
    if (eng::Rigidbody2D* body = box->GetComponent<eng::Rigidbody2D>()) body->SetSimulated(false);
    _collectBoxSeq = eng::Sequence::Create()
                         .AppendCallback([] { Play(SysConst::ASSET_AUDIO_BA_GETGOX); })
                         .Append(TurnZ(_armPoint, -_armAngle, 0.7f))
                         .Join(TurnZ(_sArmPoint, 15, 0.7f))
                         .Append(TurnZ(_bucketPoint, 1, 0.3f))
                         .Append(TurnZ(_bucketPointUp, 22, 0.4f))
                         .Join(TurnZ(_bucketPointDown, -22, 0.4f))
                         .Append(TurnZ(_bucketPointUp, 0, 0.5f))
                         .Join(TurnZ(_bucketPointDown, 0, 0.5f))
                         .AppendCallback([this] { GripBox(); })
                         .Append(TurnZ(_bucketPoint, 0, 0.3f))
                         .Append(TurnZ(_armPoint, 0, 1.0f))
                         .Join(TurnZ(_sArmPoint, 0, 1.0f))
                         .AppendCallback([this] { DropIntoHopper(); })
                         .AppendInterval(1.0f)
                         .AppendCallback([this] {
                             CheerOnce();
                             // The box may be gone by now; EndCollection below still runs, so the
                             // vehicle is not left halted.
                             if (eng::GameObject* b = HitObject())
                                 if (auto* body = b->GetComponent<eng::Rigidbody2D>())
                                     body->SetSimulated(true);
                             EndCollection();
                         })
                         .SetLink(this);
}

void CarOperator::GripBox() {
    eng::GameObject* box = HitObject();
    if (!box) return;
    eng::Transform* t = box->transform();
    // The local position and scale are overwritten next, so the box snaps to the grip point
    // whatever its place and size were.
    t->SetParent(_boxPoint, true);
    t->SetLocalPosition({0, 0, 1});
    t->SetLocalScale({2, 2, 2});
    Play(SysConst::ASSET_AUDIO_BA_GETGOX);
}

void CarOperator::DropIntoHopper() {
    eng::GameObject* box = HitObject();
    if (!box) return;
    eng::Transform* t = box->transform();
    t->SetParent(_carHopper, true);
    // Read after the change of parent, so that the path starts where the box is now, in the
    // hopper's coordinates.
    eng::Vec3 p0 = t->localPosition();
    eng::Vec3 c0 = _boxCurve00->localPosition();
    eng::Vec3 c1 = _boxCurve01->localPosition();
    // The curve points give only x and y; the box keeps its own depth. With p0.z = 1, a curve
    // point (0.5, 2, 0) becomes (0.5, 2, 1).
    _boxCurveVec3 = {p0, eng::Vec3{c0.x, c0.y, p0.z}, eng::Vec3{c1.x, c1.y, p0.z}};
    // The path and the scaling both take 1 s, matching the interval in CollectBox after which
    // physics is switched on again.
    eng::Tweens::Path(t, {_boxCurveVec3.begin(), _boxCurveVec3.end()}, 1.0f, eng::PathSpace::Local)
        .SetEase(eng::Ease::Linear);
    eng::Tweens::Scale(t, 0.6f, 1.0f);
}

void CarOperator::CheerOnce() {
    // Relies on the last stored driver state and sets no trigger if the driver is already
    // cheering.
    if (_driverState != kHappyCar) _driverAor->SetTrigger(kHappyCar);
}

// Clears the same two flags as the StopCollectState message, so running after that message does no
// harm.
void CarOperator::EndCollection() {
    _isHitRoadTarget = false;
    _isCollecting = false;
}
