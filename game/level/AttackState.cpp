/*
 * Pauses the owner's walk tween on entry; staying and leaving only log, so leaving does not resume
 * the walk.
 */
#include "game/level/AttackState.h"

#include "engine/core/Log.h"
#include "game/level/Guard.h"

void AttackState::OnEnter(const Args& /*args*/) {
    eng::Log::Info("开始攻击状态");
    owner->walkTween.Pause();
}

void AttackState::OnStay(const Args& /*args*/) {
    eng::Log::Info("攻击状态中");
}

void AttackState::OnExit(const Args& /*args*/) {
    eng::Log::Info("结束攻击状态");
}
