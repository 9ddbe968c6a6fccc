#pragma once
#include "engine/core/EngineSystem.h"

namespace eng {

/// Runs the tween update once per frame, after routines and before LateUpdate.
class TweenSystem : public EngineSystem {
public:
    void AfterRoutines() override;
    /// Scene tear-down at shutdown: no tween outlives the engine.
    void Shutdown() override;
};

} // namespace eng
