#pragma once
#include "engine/core/Math.h"

namespace eng {
class Transform;
}

/// Scales particle effects with the objects that carry them.
class ParticleSystemExtension {
public:
    /// For `root` and every object below it (inactive ones too), depth-first: multiplies each particle
    /// system's start-size and start-speed multipliers by `scale`. Objects without one are passed over.
    static void ScaleParticleSystem(eng::Transform* root, float scale);
    /// The same with `scale.x`; y and z are not used.
    static void ScaleParticleSystem(eng::Transform* root, eng::Vec3 scale);
};
