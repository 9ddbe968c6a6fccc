/*
 * Multiplies the start size and speed of all particle systems under a root, doing nothing for a
 * null root.
 */
#include "game/util/ParticleSystemExtension.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

void ParticleSystemExtension::ScaleParticleSystem(eng::Transform* root, float scale) {
    if (!root) return;
    std::vector<eng::ParticleSystem*> systems;
    root->gameObject()->GetComponentsInChildren<eng::ParticleSystem>(systems, true);
    for (eng::ParticleSystem* system : systems) {
        // The factor applies to the current value, so calls accumulate: scaling by 2 twice gives 4
        // times the size.
        system->startSizeMultiplier *= scale;
        system->startSpeedMultiplier *= scale;
    }
}

void ParticleSystemExtension::ScaleParticleSystem(eng::Transform* root, eng::Vec3 scale) {
    ScaleParticleSystem(root, scale.x);
}
