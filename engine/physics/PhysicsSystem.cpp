#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"

namespace eng {

DG_ENGINE_SYSTEM(PhysicsSystem);

bool PhysicsSystem::Init(const EngineOptions& /*options*/) {
    Physics2D::LoadLayerSettings();
    Physics3D::LoadLayerSettings();
    return true;
}

void PhysicsSystem::FixedStep(float dt) {
    Physics2D::Simulate(dt);
    Physics3D::Simulate();
}

} // namespace eng
