/*
 * Connects physics to the engine's frame: it loads the layer matrices and adds the debug draw pass
 * at start, turns pointer presses into OnMouseDown calls and drives both simulations in each fixed
 * step.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/PhysicsDebugView.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/EventSystem.h"

namespace eng {

DG_ENGINE_SYSTEM(PhysicsSystem);

namespace {
constexpr int kDebugDrawOrder = 50; // over the world, under the UI
constexpr int kIgnoreRaycastLayer = 2;
} // namespace

bool PhysicsSystem::Init(const EngineOptions& /*options*/) {
    Physics2D::LoadLayerSettings();
    Physics3D::LoadLayerSettings();
    // The stored pass number keeps a repeated Init from adding the pass again and drawing the
    // outlines twice.
    if (_debugPass < 0) _debugPass = Graphics::AddDrawPass(kDebugDrawOrder, [] { PhysicsDebugView::Draw(); });
    return true;
}

void PhysicsSystem::BeginFrame() {
    if (Input::GetKeyDown("f3")) PhysicsDebugView::SetEnabled(!PhysicsDebugView::enabled());
    if (!Input::GetMouseButtonDown(0)) return;
    Camera* camera = Camera::main();
    if (!camera || EventSystem::IsPointerOverGameObject()) return;
    Vec2 screen = Input::mousePosition();
    Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    // The mask is every bit except bit 2, so a collider on that layer does not block the one
    // behind it.
    Collider2D* hit = Physics2D::OverlapPoint(world.xy(), ~(1u << kIgnoreRaycastLayer));
    if (!hit) return;
    GameObject* go = hit->gameObject();
    // By index: a handler may add components; removals wait for the end of the frame.
    for (size_t i = 0; i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        // Checked again for each component, because an earlier handler may have destroyed this one
        // or deactivated the object.
        if (!c->Destroyed() && go->activeInHierarchy()) c->OnMouseDown();
    }
}

void PhysicsSystem::FixedStep(float dt) {
    Physics2D::Simulate(dt);
    Physics3D::Simulate();
}

} // namespace eng
