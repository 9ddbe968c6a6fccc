#pragma once
#include "engine/core/EngineSystem.h"

namespace eng {

/// Runs the physics in the engine's frame: in each fixed step the 2D world steps (contacts delivered after
/// it), then the 3D volumes are tested. At the start of a frame a press of the primary pointer on a 2D
/// collider (and not on UI) calls OnMouseDown on its object's components, and F3 toggles the debug view.
/// Reads the layer matrices from the build settings at start.
class PhysicsSystem : public EngineSystem {
public:
    bool Init(const EngineOptions& options) override;
    void BeginFrame() override;
    void FixedStep(float dt) override;

private:
    int _debugPass = -1;
};

} // namespace eng
