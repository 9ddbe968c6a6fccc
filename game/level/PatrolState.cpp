/*
 * Starts the owner's walkTween on entry; staying and leaving just write a log line and do not
 * touch the tween.
 */
#include "game/level/PatrolState.h"

#include "engine/core/Log.h"
#include "game/level/Guard.h"

void PatrolState::OnEnter(const Args& /*args*/) {
    eng::Log::Info("开始巡逻状态");
    owner->walkTween.Play();
}

void PatrolState::OnStay(const Args& /*args*/) {
    eng::Log::Info("巡逻状态中");
}

void PatrolState::OnExit(const Args& /*args*/) {
    eng::Log::Info("结束巡逻状态");
}
