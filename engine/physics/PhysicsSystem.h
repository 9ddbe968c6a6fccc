#pragma once
#include "engine/core/EngineSystem.h"

namespace eng {

/// Runs the physics in the engine's frame: in each fixed step the 2D world steps (contacts delivered after
/// it), then the 3D volumes are tested. Reads the layer matrices from the build settings at start.
class PhysicsSystem : public EngineSystem {
public:
    bool Init(const EngineOptions& options) override;
    void FixedStep(float dt) override;
};

} // namespace eng
