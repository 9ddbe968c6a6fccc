/*
 * Filters the start of 3D contacts by layer and passes those that match on to an event.
 */
#include "game/level/InteractOnCollision.h"

#include "engine/core/Fields.h"
#include "engine/core/RegisterComponent.h"
#include "engine/physics/Collision3D.h"
#include "game/level/LayerMaskExtensions.h"

DG_REGISTER_COMPONENT(InteractOnCollision);

void InteractOnCollision::Reflect(eng::Fields& f) {
    LayerMaskExtensions::ReadMask(f, "layers", layers);
    f.Field("OnCollision", OnCollision);
}

void InteractOnCollision::OnCollisionEnter(const eng::Collision3D& collision) {
    // The layer tested is that of the object named by the collision; the event itself receives no
    // contact data.
    if (LayerMaskExtensions::Contains(layers, collision.gameObject)) OnCollision.Invoke();
}
