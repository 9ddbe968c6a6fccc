/*
 * Turns each bridge operation into a message on the vehicle's channel. An operation first stores
 * its value, if it has one, in the shared record; Send then sets the key and sends it.
 */
#include "game/level/BridgeBase.h"

#include "engine/core/Fields.h"
#include "engine/core/RegisterComponent.h"
#include "game/framework/MsgCenter.h"
#include "game/framework/SysConst.h"

// On its own it is a launcher or a gate that only sends messages.
DG_REGISTER_COMPONENT(BridgeBase);

void BridgeBase::Reflect(eng::Fields& f) {
    f.Field("Velocity", Velocity);
}

void BridgeBase::CarMoveState(bool value) {
    _messageData.Values = value;
    Send(SysConst::MVC_CarOperator_DirverState);
}

void BridgeBase::AddForce() {
    // The stored type matters: CarOperator reads this value as a Vec2 and ignores the message
    // otherwise.
    _messageData.Values = Velocity;
    Send(SysConst::MVC_CarOperator_AddHVForce);
}

void BridgeBase::RecoverState() {
    // No value is set, so the record may still carry an earlier one; receivers must go by the key.
    Send(SysConst::MVC_CarOperator_RecoverHVState);
}

void BridgeBase::NoLeftRow() {
    Send(SysConst::MVC_CarOperator_NoLeftRow);
}

void BridgeBase::YesLeftRow() {
    Send(SysConst::MVC_CarOperator_YesLeftRow);
}

void BridgeBase::Send(const std::string& key) {
    _messageData.Key = key;
    MsgCenter::SendMessage(SysConst::MVC_CarOperator, _messageData);
}
