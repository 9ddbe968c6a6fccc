#pragma once
#include <map>

#include "game/level/FSMState.h"

/// The framework's finite-state machine: registered states by identifier and the current state. It does
/// not own its states (their owner keeps them alive as long as the machine). Refused operations write a
/// Chinese line to the diagnostic log and change nothing.
class FSMSystem {
public:
    /// The current state, or nullptr before InitState.
    FSMState* CurrentState() const { return _currentState; }

    /// Registers `state` under its ID; refuses nullStateId and an ID already registered (the first stays).
    void AddState(FSMState* state);
    /// Unregisters the state of `state`'s ID; refuses nullStateId and an unregistered ID.
    void DelState(FSMState* state);
    /// The registered state of `id`, or nullptr (logged) for nullStateId or an unregistered id.
    FSMState* GetState(StateId id) const;
    /// Makes `initial` current without any check, then calls its OnEnter and its OnStay.
    void InitState(FSMState* initial);
    /// Follows `trans` from the current state: its OnExit, then the target's OnEnter and OnStay. Refused
    /// (logged) for nullTransiton or a condition the current state lacks; silent when the target is not
    /// registered.
    void TransitonState(Transitons trans);

private:
    std::map<StateId, FSMState*> _statesDic;
    FSMState* _currentState = nullptr;
};
