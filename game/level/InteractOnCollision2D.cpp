/*
 * Filters the start of 2D contacts by layer and passes those that match on to an event.
 */
#include "game/level/InteractOnCollision2D.h"

#include "engine/core/Fields.h"
#include "engine/core/RegisterComponent.h"
#include "engine/physics/Collision2D.h"
#include "game/level/LayerMaskExtensions.h"

DG_REGISTER_COMPONENT(InteractOnCollision2D);

void InteractOnCollision2D::Reflect(eng::Fields& f) {
    LayerMaskExtensions::ReadMask(f, "layers", layers);
    f.Field("OnCollision", OnCollision);
}

void InteractOnCollision2D::OnCollisionEnter2D(const eng::Collision2D& collision) {
    // There is no enabled() test here, unlike in InteractOnTrigger2D, so disabling the component
    // does not silence it.
    if (LayerMaskExtensions::Contains(layers, collision.gameObject)) OnCollision.Invoke();
}
