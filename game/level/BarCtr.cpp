/*
 * Both trigger callbacks lead to StopCollect, which ignores anything but the player and sends the
 * stop message. Repeating it while the player stays inside also cancels a collection begun after
 * entry.
 */
#include "game/level/BarCtr.h"

#include "engine/core/RegisterComponent.h"
#include "game/framework/MsgCenter.h"
#include "game/framework/SysConst.h"
#include "game/level/PlayerTag.h"

DG_REGISTER_COMPONENT(BarCtr);

void BarCtr::OnTriggerEnter2D(eng::Collider2D* other) {
    StopCollect(other);
}

void BarCtr::OnTriggerStay2D(eng::Collider2D* other) {
    StopCollect(other);
}

void BarCtr::StopCollect(eng::Collider2D* other) {
    if (!PlayerTag::Is(other)) return;
    _messageData.Key = SysConst::MVC_CarOperator_StopCollectState;
    MsgCenter::SendMessage(SysConst::MVC_CarOperator, _messageData);
}
