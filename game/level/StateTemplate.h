#pragma once
#include "game/level/FSMState.h"

/// A state that knows the object it drives.
template <class T> class StateTemplate : public FSMState {
public:
    StateTemplate(StateId id, T* owner) : FSMState(id), owner(owner) {}

protected:
    T* owner;
};
