/*
 * Passes the engine's per-frame and shutdown hooks on to the Tweens facade.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/tween/Tweens.h"

namespace eng {

void TweenSystem::AfterRoutines() {
    Tweens::Update();
}

void TweenSystem::Shutdown() {
    Tweens::KillAll();
}

DG_ENGINE_SYSTEM(TweenSystem);

} // namespace eng
