/*
 * Flies an object to a point and pays out its energy on arrival: the move and the shrink run side
 * by side, and the message to the HUD goes out after both.
 */
#include "game/level/RoadEnergyCtr.h"

#include "engine/core/RegisterComponent.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/framework/MsgCenter.h"
#include "game/framework/SysConst.h"

DG_REGISTER_COMPONENT(RoadEnergyCtr);

namespace {
constexpr float kFlightSeconds = 2.0f;
}

void RoadEnergyCtr::MoveToTarget(eng::Vec3 point) {
    eng::Sequence::Create()
        .Append(eng::Tweens::Move(transform(), point, kFlightSeconds))
        .Join(eng::Tweens::Scale(transform(), 0.0f, kFlightSeconds))
        .AppendCallback([this] {
            _messageData.Key = SysConst::MVC_BattlePanel_UpdateEnergy;
            // Must be a float, the type the HUD's handler asks for; it logs any other type and
            // adds nothing.
            _messageData.Values = kEnergy;
            MsgCenter::SendMessage(SysConst::MVC_BattlePanel, _messageData);
        })
        .SetLink(this);
}
