/*
 * Turns the vehicle's entry into the finish area into a timed closing sequence. Start looks up the
 * transport's parts and copies its wheel motors; the trigger callbacks track which player
 * colliders are inside, and the first one in gathers the boxes and launches EndGame. EndGame sends
 * boxes off one at a time through CurMotion, which also parents them to the finish, and CountBoxes
 * later relies on that parenting to tell delivered boxes from the rest. The box list and the
 * message object are shared by all running sequences.
 */
#include "game/level/GameEndPoint.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/tween/Tweens.h"
#include "game/framework/AudioManager.h"
#include "game/framework/MsgCenter.h"
#include "game/framework/SysConst.h"
#include "game/level/BoxCtr.h"
#include "game/level/PlayerTag.h"
#include "game/util/TransformExtension.h"

DG_REGISTER_COMPONENT(GameEndPoint);

namespace {
const std::string kDriveTrigger = "IsDirver";
// Tied to the waits in EndGame: the last box launched has 0.2 s + 3 s = 3.2 s before the transport
// drives off, so a 3 s flight has landed by then. A flight longer than that would still be under
// way.
constexpr float kBoxFlightSeconds = 3.0f;
constexpr float kSlotStep = 0.6f;
constexpr float kRowHeight = 0.5f;
constexpr int kRowLength = 3;
} // namespace

// Index 2 gives (-1.2, 0), the end of the lower row; index 3 gives (0, 0.5), the start of the
// upper one; index 7 gives (-2.4, 0.5).
eng::Vec3 GameEndPoint::SlotOffset(int index) {
    if (index < kRowLength) return {-kSlotStep * static_cast<float>(index), 0, 0};
    return {-kSlotStep * static_cast<float>(index - kRowLength), kRowHeight, 0};
}

// A missing part is logged and returned as null, not treated as fatal, so callers test each
// pointer and the finish runs with whatever parts it has.
eng::Transform* GameEndPoint::FindPart(const char* name) const {
    eng::Transform* part = TransformExtension::FindRecursively(transform(), name);
    if (!part)
        eng::Log::Error("GameEndPoint: the finish \"" + gameObject()->name() + "\" has no \"" + name + "\"");
    return part;
}

eng::WheelJoint2D* GameEndPoint::FindWheel(const char* name) const {
    eng::Transform* wheel = FindPart(name);
    if (!wheel) return nullptr;
    auto* joint = wheel->gameObject()->GetComponent<eng::WheelJoint2D>();
    if (!joint)
        eng::Log::Error(std::string("GameEndPoint: the transport's \"") + name + "\" has no wheel joint");
    return joint;
}

void GameEndPoint::Start() {
    _leftWhell = FindWheel("LeftWheel");
    _rightWhell = FindWheel("RightWheel");
    _middleWhell = FindWheel("MiddleWheel");
    if (eng::Transform* driver = FindPart("Dirver")) {
        _dirverAor = driver->gameObject()->GetComponent<eng::Animator>();
        if (!_dirverAor) eng::Log::Error("GameEndPoint: the transport's driver \"Dirver\" has no animator");
    }
    if (eng::Transform* firework = FindPart("PurplePS")) _firework = firework->gameObject();
    _point00 = FindPart("Point00");
    _point01 = FindPart("Point01");
    // The motors are kept as copies so that EndGame can change the speed alone and hand back the
    // other settings as they were here.
    if (_leftWhell) jmL = _leftWhell->motor();
    if (_rightWhell) jmR = _rightWhell->motor();
    if (_middleWhell) jmM = _middleWhell->motor();
}

void GameEndPoint::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!PlayerTag::Is(other)) return;
    // Colliders destroyed while inside are dropped before the emptiness test; otherwise a dead
    // entry would make the next arrival look like part of a vehicle already here. If three
    // colliders of one vehicle enter, the first finds the list empty and starts the finish, and
    // the other two are only recorded.
    std::erase_if(_playerInside, [](const eng::Handle<eng::Collider2D>& c) { return !c.Live(); });
    const bool arriving = _playerInside.empty();
    _playerInside.emplace_back(other);
    if (!arriving) return; // another part of the vehicle that is already here
    // Cleared before the hierarchy is checked, so a collider without a grandparent still starts
    // the finish, with no boxes to move.
    _boxCtrs.clear();
    eng::GameObject* parent = other->gameObject()->ParentObject();
    if (eng::GameObject* vehicle = parent ? parent->ParentObject() : nullptr) {
        std::vector<BoxCtr*> boxes;
        vehicle->GetComponentsInChildren<BoxCtr>(boxes, false);
        _boxCtrs.assign(boxes.begin(), boxes.end());
    }
    StartCoroutine(EndGame());
}

void GameEndPoint::OnTriggerExit2D(eng::Collider2D* other) {
    std::erase_if(_playerInside,
                  [other](const eng::Handle<eng::Collider2D>& c) { return !c.Live() || c.Live() == other; });
}

// Destroyed boxes are left out, so a position in this result can differ from the index that
// CurMotion expects.
std::vector<BoxCtr*> GameEndPoint::BoxCtrs() const {
    std::vector<BoxCtr*> boxes;
    for (const auto& box : _boxCtrs)
        if (BoxCtr* live = box.Live()) boxes.push_back(live);
    return boxes;
}

eng::Routine GameEndPoint::EndGame() {
    AudioManager::Instance()->PlayOneShot(SysConst::ASSET_AUDIO_BA_ENDFLOWER);
    if (_firework) _firework->SetActive(true);
    // Key and Values are both set right before each send, with no wait between, so overlapping
    // sequences can share _messageData without mixing their messages.
    _messageData.Key = SysConst::MVC_CarOperator_DirverState;
    _messageData.Values = false;
    MsgCenter::SendMessage(SysConst::MVC_CarOperator, _messageData);
    co_await eng::WaitForSeconds{1};

    // A later arrival may replace the list meanwhile; each pass reads the list as it is then.
    for (size_t i = 0; i < _boxCtrs.size(); ++i) {
        // Handles are resolved anew on each pass because a box may be destroyed during the waits.
        // Indexing also stays valid if an arrival reassigns the list, where an iterator would not.
        BoxCtr* box = _boxCtrs[i].Live();
        if (!box) continue;
        const float dx = box->transform()->position().x - transform()->position().x;
        // Only the horizontal distance counts, and a box exactly 5 units away stays behind.
        // Skipped boxes cost no delay.
        if (std::fabs(dx) >= kBoxReach) continue;
        // The list index picks the slot, so a skipped box leaves its slot empty: with boxes 0 and
        // 2 in reach, slots 0 and 2 are filled.
        CurMotion(static_cast<int>(i));
        co_await eng::WaitForSeconds{0.2f};
    }
    co_await eng::WaitForSeconds{3};

    const std::pair<eng::WheelJoint2D*, eng::JointMotor2D*> wheels[] = {
        {_leftWhell, &jmL}, {_rightWhell, &jmR}, {_middleWhell, &jmM}};
    for (const auto& [joint, motor] : wheels) {
        motor->motorSpeed = kDriveOffSpeed;
        if (joint) joint->SetMotor(*motor);
    }
    if (_dirverAor) _dirverAor->SetTrigger(kDriveTrigger);
    AudioManager::Instance()->PlayOneShot(SysConst::ASSET_AUDIO_BA_ENDTRANSPORTBOX);
    co_await eng::WaitForSeconds{2};

    _messageData.Key = SysConst::MVC_BattlePanel_UpdateBoxes;
    // Counted only now, after all moves of this sequence, and sent before the completion message
    // so that the panel has the numbers first.
    _messageData.Values = CountBoxes();
    MsgCenter::SendMessage(SysConst::MVC_BattlePanel, _messageData);
    _messageData.Key = SysConst::MVC_BattlePanel_CompleteGame;
    // Emptied so that the completion message does not carry the box count of the previous one.
    _messageData.Values.reset();
    MsgCenter::SendMessage(SysConst::MVC_BattlePanel, _messageData);
}

// The total includes the delivered boxes, since the finish belongs to the scene too: with five
// boxes of which three were moved, the result is total 5, delivered 3. A box counts as delivered
// from the start of its flight, when it gets its new parent.
BoxDelivery GameEndPoint::CountBoxes() const {
    BoxDelivery count;
    std::vector<BoxCtr*> boxes;
    if (eng::Scene* scene = gameObject()->scene()) {
        for (eng::GameObject* root : scene->roots()) {
            boxes.clear();
            root->GetComponentsInChildren<BoxCtr>(boxes, true);
            count.total += static_cast<int32_t>(boxes.size());
        }
    }
    // The boxes moved into the bed are parented to the finish.
    boxes.clear();
    gameObject()->GetComponentsInChildren<BoxCtr>(boxes, true);
    count.delivered = static_cast<int32_t>(boxes.size());
    return count;
}

void GameEndPoint::CurMotion(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _boxCtrs.size()) return;
    BoxCtr* box = _boxCtrs[index].Live();
    // Without both path points the box is neither moved nor parented, so it does not count as
    // delivered.
    if (!box || !_point00 || !_point01) return;
    eng::Transform* t = box->transform();
    t->SetParent(transform(), true);
    const eng::Vec3 p0 = t->position();
    const eng::Vec3 p1 = _point00->position();
    const eng::Vec3 p2 = _point01->position() + SlotOffset(index);
    eng::Handle<eng::Rigidbody2D> body = box->GetComponent<eng::Rigidbody2D>();
    // Taken out of the simulation so that gravity and contacts do not work against the tween. The
    // callback holds a handle, not a pointer, because the body may be destroyed during the flight.
    if (eng::Rigidbody2D* b = body.Live()) b->SetSimulated(false);
    eng::Tweens::Path(t, {p0, p1, p2}, kBoxFlightSeconds, eng::PathSpace::World).OnComplete([body] {
        if (eng::Rigidbody2D* b = body.Live()) b->SetSimulated(true);
    });
}
