/*
 * Splits 2D trigger handling in two: the engine callbacks test enabled state and layer, and the
 * virtual Execute methods carry out the reaction. A derived class that overrides the latter
 * inherits both tests.
 */
#include "game/level/InteractOnTrigger2D.h"

#include "engine/core/Fields.h"
#include "engine/core/RegisterComponent.h"
#include "engine/physics/Collider2D.h"
#include "game/level/LayerMaskExtensions.h"

DG_REGISTER_COMPONENT(InteractOnTrigger2D);

void InteractOnTrigger2D::Reflect(eng::Fields& f) {
    LayerMaskExtensions::ReadMask(f, "layers", layers);
    f.Field("OnEnter", OnEnter);
    f.Field("OnExit", OnExit);
}

void InteractOnTrigger2D::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!enabled() || !LayerMaskExtensions::Contains(layers, other->gameObject())) return;
    ExecuteOnEnter(other);
}

void InteractOnTrigger2D::OnTriggerExit2D(eng::Collider2D* other) {
    // An exit that happens while the component is disabled is dropped, not postponed, so a derived
    // class that pairs entry with exit does not hear of it.
    if (!enabled() || !LayerMaskExtensions::Contains(layers, other->gameObject())) return;
    ExecuteOnExit(other);
}

void InteractOnTrigger2D::ExecuteOnEnter(eng::Collider2D* /*other*/) {
    OnEnter.Invoke();
}

void InteractOnTrigger2D::ExecuteOnExit(eng::Collider2D* /*other*/) {
    OnExit.Invoke();
}
