/*
 * Slides a physics platform by fixed steps and tells the vehicle it may drive. The four actions
 * differ only in axis and sign and all end in Move, which starts the tween and fires the callback
 * at both ends. Start must have found the body first; until then Move logs an error and fires
 * nothing.
 */
#include "game/level/BridgeCtr.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"

DG_REGISTER_COMPONENT(BridgeCtr);

void BridgeCtr::Reflect(eng::Fields& f) {
    BridgeBase::Reflect(f);
    f.Field("DistanceX", DistanceX);
    f.Field("DistanceY", DistanceY);
    f.Field("Time", Time);
    f.Field("CallBack", CallBack);
}

void BridgeCtr::Operations(eng::OperationTable<BridgeCtr>& ops) {
    AddBaseOperations(ops);
    ops.Add("UpAction", &BridgeCtr::UpAction);
    ops.Add("DownAction", &BridgeCtr::DownAction);
    ops.Add("LeftAction", &BridgeCtr::LeftAction);
    ops.Add("RightAction", &BridgeCtr::RightAction);
}

void BridgeCtr::Start() {
    _selfRig2d = GetComponent<eng::Rigidbody2D>();
    if (!_selfRig2d) eng::Log::Error("BridgeCtr \"" + name() + "\": no Rigidbody2D on the bridge's object");
    // The drive-again message runs ahead of the authored bindings, which were bound when the scene loaded.
    _sendsDriveState = true;
}

void BridgeCtr::UpAction() {
    Move(1, DistanceY);
}

void BridgeCtr::DownAction() {
    Move(1, -DistanceY);
}

void BridgeCtr::LeftAction() {
    Move(0, -DistanceX);
}

void BridgeCtr::RightAction() {
    Move(0, DistanceX);
}

void BridgeCtr::Move(int axis, float delta) {
    if (!_selfRig2d) {
        eng::Log::Error("BridgeCtr \"" + name() + "\": cannot move without a Rigidbody2D");
        return;
    }
    eng::Vec3 position = transform()->position();
    eng::Rigidbody2D* body = _selfRig2d;
    // The tween reads and moves the physics body through these two functions, not the transform.
    eng::KinematicTarget target{eng::Handle<eng::Object>(body), [body] { return body->position(); },
                                [body](eng::Vec2 p) { body->MovePosition(p); }};
    // The end point is fixed when the move starts: from x = 3 with DistanceX = 2, a left move ends
    // at x = 1.
    eng::Tween move = axis == 0 ? eng::Tweens::BodyMoveX(std::move(target), position.x + delta, Time)
                                : eng::Tweens::BodyMoveY(std::move(target), position.y + delta, Time);
    move.SetEase(eng::Ease::Linear).SetLink(this).OnComplete([this] { FireCallBack(); });
    // This is the firing at the start of the move; the one at its end comes from OnComplete above.
    FireCallBack();
}

void BridgeCtr::FireCallBack() {
    if (_sendsDriveState) CarMoveState(true);
    CallBack.Invoke();
}
