/*
 * Keeps a 3D volume listed in the physics world from enabling until disabling.
 */
#include "engine/physics/Collider3D.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

void Collider3D::Reflect(Fields& f) {
    f.Field("isTrigger", _isTrigger);
}

// Looked up on each call and not stored, so nothing here needs updating when the object gets
// another parent.
Rigidbody* Collider3D::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

void Collider3D::OnEnable() {
    PhysicsWorld3D::Get().Add(this);
}

void Collider3D::OnDisable() {
    PhysicsWorld3D::Get().Remove(this); // its pairs end at the next step
}

} // namespace eng
