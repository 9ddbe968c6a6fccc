/*
 * Runs a pickup from idle spin to collection. Awake starts the spinners; the first accepted
 * trigger entry sets `_isOver` and starts the rise, whose completion sends the energy message and
 * switches the object off.
 */
#include "game/level/EnergyCtr.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/framework/MsgCenter.h"
#include "game/framework/SysConst.h"
#include "game/util/TransformExtension.h"

DG_REGISTER_COMPONENT(EnergyCtr);

namespace {
const std::string kSArmTag = "SArm";
const std::string kPlayerTag = "Player";
constexpr float kSpinSeconds = 6.0f;
constexpr float kRise = 3.0f;
constexpr float kRiseSeconds = 0.5f;
} // namespace

void EnergyCtr::Awake() {
    _enemyTip00 = TransformExtension::FindRecursively(transform(), "EnemyTip00");
    _enemyTip01 = TransformExtension::FindRecursively(transform(), "EnemyTip01");
    Spin(_enemyTip00, "EnemyTip00");
    Spin(_enemyTip01, "EnemyTip01");
}

void EnergyCtr::Spin(eng::Transform* spinner, const char* name) {
    // A missing spinner costs only its own turn; the other one still spins and the pickup can
    // still be taken.
    if (!spinner) {
        eng::Log::Error("EnergyCtr: the pickup \"" + gameObject()->name() + "\" has no spinner \"" + name +
                        "\"");
        return;
    }
    // A full turn ends at the angle it began with, so Restart with linear easing shows no jump.
    eng::Tweens::LocalRotate(spinner, {0, 0, 360}, kSpinSeconds, eng::RotateMode::FullWay)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Restart);
}

void EnergyCtr::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!other) return;
    const eng::GameObject* go = other->gameObject();
    if (!go->CompareTag(kSArmTag) && !go->CompareTag(kPlayerTag)) return;
    if (_isOver) return;
    // Set on entry and not when the rise ends: body and small arm may both enter within that 0.5
    // s, and the pickup must pay 2, not 4.
    _isOver = true;
    // The completion callback captures `this`, so the tween is linked to the component's lifetime.
    eng::Tweens::LocalMoveBy(transform(), {0, kRise, 0}, kRiseSeconds).SetLink(this).OnComplete([this] {
        _messageData.Key = SysConst::MVC_BattlePanel_UpdateEnergy;
        _messageData.Values = kEnergy;
        MsgCenter::SendMessage(SysConst::MVC_BattlePanel, _messageData);
        gameObject()->SetActive(false);
    });
}
