#pragma once
#include "game/level/StateTemplate.h"

class Guard;

/// The guard standing while a target is inside its area: entering pauses its walk where it is.
class AttackState : public StateTemplate<Guard> {
public:
    explicit AttackState(Guard* owner) : StateTemplate<Guard>(StateId::attack, owner) {}

    void OnEnter(const Args& args) override;
    void OnStay(const Args& args) override;
    void OnExit(const Args& args) override;
};
