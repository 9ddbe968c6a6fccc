/*
 * Keeps a table of states and moves one current pointer between them. States are registered first,
 * InitState then picks the starting one, and TransitonState asks the current state for a target
 * identifier and looks that up in the table. Hooks run synchronously inside these calls, and
 * OnStay runs once per entry, not per frame.
 */
#include "game/level/FSMSystem.h"

#include "engine/core/Log.h"

namespace {
const FSMState::Args kNoArgs;
} // namespace

void FSMSystem::AddState(FSMState* state) {
    if (!state || state->ID() == StateId::nullStateId) {
        eng::Log::Warning("状态为空,添加失败");
        return;
    }
    if (_statesDic.contains(state->ID())) {
        eng::Log::Warning("状态已存在,不能重复添加");
        return;
    }
    _statesDic.emplace(state->ID(), state);
}

void FSMSystem::DelState(FSMState* state) {
    if (!state || state->ID() == StateId::nullStateId) {
        eng::Log::Warning("状态为空,删除失败");
        return;
    }
    // Erases by identifier, not by pointer, and leaves _currentState as it is even when that state
    // is the one removed.
    if (_statesDic.erase(state->ID()) == 0) eng::Log::Warning("状态不存在,删除失败");
}

FSMState* FSMSystem::GetState(StateId id) const {
    if (id == StateId::nullStateId) {
        eng::Log::Warning("状态为空,返回空");
        return nullptr;
    }
    auto it = _statesDic.find(id);
    if (it == _statesDic.end()) {
        eng::Log::Warning("状态不存在,返回空");
        return nullptr;
    }
    return it->second;
}

void FSMSystem::InitState(FSMState* initial) {
    _currentState = initial;
    if (!initial) return;
    initial->OnEnter(kNoArgs);
    initial->OnStay(kNoArgs);
}

void FSMSystem::TransitonState(Transitons trans) {
    if (trans == Transitons::nullTransiton) {
        eng::Log::Warning("转换条件为空值,状态转换失败");
        return;
    }
    if (!_currentState) return; // before InitState there is nothing to leave
    if (!_currentState->relDic().contains(trans))
        eng::Log::Warning("当前状态不包含对应的转换条件,状态转换失败");
    // With the condition absent, GetStateId logs a second line and returns nullStateId. AddState
    // never lets that identifier into the table, so the lookup below fails and the current state
    // stays without any hook being called.
    StateId target = _currentState->GetStateId(trans);
    auto it = _statesDic.find(target);
    if (it == _statesDic.end()) return;
    _currentState->OnExit(kNoArgs);
    // The pointer moves between the two hooks, so CurrentState() gives the old state during OnExit
    // and the new one during OnEnter and OnStay.
    _currentState = it->second;
    _currentState->OnEnter(kNoArgs);
    _currentState->OnStay(kNoArgs);
}
