/*
 * Connects trigger events to a two-state machine. Start builds the states, their transitions and
 * the walk tween, then enters patrol; from then on, enemies entering or leaving only request
 * transitions, and the machine decides whether the current state accepts them.
 */
#include "game/level/Guard.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RegisterComponent.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"

DG_REGISTER_COMPONENT(Guard);

namespace {
const std::string kEnemyTag = "Enemy";
constexpr float kWalkEndX = 2;
constexpr float kWalkSeconds = 2;

bool IsEnemy(const eng::Collider2D* other) {
    return other && other->gameObject()->CompareTag(kEnemyTag);
}
} // namespace

void Guard::Start() {
    patrolState = std::make_unique<PatrolState>(this);
    attackState = std::make_unique<AttackState>(this);
    fsmSystem = std::make_unique<FSMSystem>();
    patrolState->RegisterTranstion(Transitons::FindTarget, StateId::attack);
    attackState->RegisterTranstion(Transitons::LostTarget, StateId::patrol);
    // The machine stores bare pointers; the guard's unique_ptr members own the states and must
    // keep them alive while it is in use.
    fsmSystem->AddState(patrolState.get());
    fsmSystem->AddState(attackState.get());
    // Built before InitState, which at once runs patrol's OnEnter and OnStay; whatever those hooks
    // reach through the guard pointer has to exist by then.
    walkTween = eng::Tweens::LocalMoveX(transform(), kWalkEndX, kWalkSeconds)
                    .SetLoops(-1, eng::LoopType::Yoyo)
                    .SetAutoKill(false)
                    .Pause();
    fsmSystem->InitState(patrolState.get());
}

void Guard::OnTriggerEnter2D(eng::Collider2D* other) {
    // The null test covers a trigger event that comes before Start. A second enemy entering during
    // attack finds no FindTarget transition there, so it is logged and the guard stays in attack.
    if (IsEnemy(other) && fsmSystem) fsmSystem->TransitonState(Transitons::FindTarget);
}

void Guard::OnTriggerExit2D(eng::Collider2D* other) {
    if (IsEnemy(other) && fsmSystem) fsmSystem->TransitonState(Transitons::LostTarget);
}
