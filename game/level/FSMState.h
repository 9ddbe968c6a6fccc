#pragma once
#include <any>
#include <map>
#include <vector>

#include "game/level/StateId.h"
#include "game/level/Transitons.h"

/// A state of the framework's finite-state machine: its identifier and its outgoing transitions
/// (condition → target state). Refused operations write a Chinese line to the diagnostic log.
class FSMState {
public:
    using Args = std::vector<std::any>;

    explicit FSMState(StateId id) : id(id) {}
    virtual ~FSMState() = default;

    StateId ID() const { return id; }

    /// Adds trans → state; refuses nullTransiton and a condition already present (the entry stays).
    void RegisterTranstion(Transitons trans, StateId state);
    /// Removes trans; refuses nullTransiton and an absent condition.
    void DelTranstion(Transitons trans);
    /// The target of trans, or nullStateId (logged) for nullTransiton or an absent condition.
    StateId GetStateId(Transitons trans) const;
    /// The transitions (read-only view).
    const std::map<Transitons, StateId>& relDic() const { return RelDic; }

    /// Hooks, called by the machine; they do nothing here.
    virtual void OnEnter(const Args& /*args*/) {}
    virtual void OnExit(const Args& /*args*/) {}
    virtual void OnStay(const Args& /*args*/) {}
    /// Called by nothing in the game.
    virtual void OnReasion(const Args& /*args*/) {}

protected:
    std::map<Transitons, StateId> RelDic;
    StateId id;
};
