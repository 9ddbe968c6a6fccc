/*
 * Splits 3D trigger handling in two: the engine callbacks apply the layer filter, and the virtual
 * Execute methods decide what happens. Derived classes override only the second half and so keep
 * the same filter.
 */
#include "game/level/InteractOnTrigger.h"

#include "engine/core/Fields.h"
#include "engine/core/RegisterComponent.h"
#include "engine/physics/Collider3D.h"
#include "game/level/LayerMaskExtensions.h"

DG_REGISTER_COMPONENT(InteractOnTrigger);

void InteractOnTrigger::Reflect(eng::Fields& f) {
    LayerMaskExtensions::ReadMask(f, "layers", layers);
    f.Field("OnEnter", OnEnter);
    f.Field("OnExit", OnExit);
}

void InteractOnTrigger::OnTriggerEnter(eng::Collider3D* other) {
    if (LayerMaskExtensions::Contains(layers, other->gameObject())) ExecuteOnEnter(other);
}

void InteractOnTrigger::OnTriggerExit(eng::Collider3D* other) {
    if (LayerMaskExtensions::Contains(layers, other->gameObject())) ExecuteOnExit(other);
}

void InteractOnTrigger::ExecuteOnEnter(eng::Collider3D* /*other*/) {
    // An override that does not call this base method or invoke OnEnter itself leaves the event
    // silent, as InteractOnButton does.
    OnEnter.Invoke();
}

void InteractOnTrigger::ExecuteOnExit(eng::Collider3D* /*other*/) {
    OnExit.Invoke();
}
