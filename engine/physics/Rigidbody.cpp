/*
 * Registers the 3D body component and exposes its kinematic flag through reflection.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Fields.h"
#include "engine/core/RegisterComponent.h"

namespace eng {

DG_REGISTER_COMPONENT(Rigidbody);

void Rigidbody::Reflect(Fields& f) {
    f.Field("isKinematic", _isKinematic);
}

} // namespace eng
