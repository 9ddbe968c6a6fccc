#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/level/AttackState.h"
#include "game/level/FSMSystem.h"
#include "game/level/PatrolState.h"

/// A guard that walks back and forth on its own (local x to 2 and back, 2 s each way, without end) and
/// stands still while an object tagged "Enemy" is inside its trigger area: patrol --FindTarget-->
/// attack --LostTarget--> patrol. Every state hook writes its line to the diagnostic log.
class Guard : public eng::Component {
public:
    /// The guard's machine (made at start).
    std::unique_ptr<FSMSystem> fsmSystem;
    /// Identifier patrol: walking.
    std::unique_ptr<PatrolState> patrolState;
    /// Identifier attack: standing.
    std::unique_ptr<AttackState> attackState;
    /// The patrol walk, kept for replay; paused while the guard stands.
    eng::Tween walkTween;

protected:
    void Start() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;
};
