#pragma once
#include "game/level/StateTemplate.h"

class Guard;

/// The guard walking: entering plays its walk from where it stopped.
class PatrolState : public StateTemplate<Guard> {
public:
    explicit PatrolState(Guard* owner) : StateTemplate<Guard>(StateId::patrol, owner) {}

    void OnEnter(const Args& args) override;
    void OnStay(const Args& args) override;
    void OnExit(const Args& args) override;
};
