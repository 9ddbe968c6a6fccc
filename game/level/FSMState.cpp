/*
 * Edits and queries one state's transition table. Every method turns away nullTransiton first, so
 * it never becomes a key here. GetStateId signals failure with nullStateId, an identifier that
 * FSMSystem::AddState refuses to register.
 */
#include "game/level/FSMState.h"

#include "engine/core/Log.h"

void FSMState::RegisterTranstion(Transitons trans, StateId state) {
    if (trans == Transitons::nullTransiton) {
        eng::Log::Warning("状态条件为空,添加失败");
        return;
    }
    if (RelDic.contains(trans)) {
        eng::Log::Warning("状态条件已存在,不能重复添加");
        return;
    }
    RelDic.emplace(trans, state);
}

void FSMState::DelTranstion(Transitons trans) {
    if (trans == Transitons::nullTransiton) {
        eng::Log::Warning("状态条件为空,删除失败");
        return;
    }
    // erase returns how many entries went, 0 or 1 in a map, so one lookup both removes and detects
    // absence.
    if (RelDic.erase(trans) == 0) eng::Log::Warning("状态条件不存在,删除失败");
}

StateId FSMState::GetStateId(Transitons trans) const {
    if (trans == Transitons::nullTransiton) {
        eng::Log::Warning("状态条件为空,返回空");
        return StateId::nullStateId;
    }
    auto it = RelDic.find(trans);
    if (it == RelDic.end()) {
        eng::Log::Warning("状态条件不存在,返回空");
        return StateId::nullStateId;
    }
    return it->second;
}
