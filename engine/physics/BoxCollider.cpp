/*
 * Works out a box volume's world corners from its object's transform on each call, keeping no
 * cached bounds.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Transform.h"

namespace eng {

DG_REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Reflect(Fields& f) {
    Collider3D::Reflect(f);
    f.Field("center", _center);
    f.Field("size", _size);
}

void BoxCollider::WorldBounds(Vec3& min, Vec3& max) const {
    Transform* t = transform();
    Vec3 s = t->lossyScale();
    Vec3 c = t->position() + Vec3::Scale(_center, s);
    // Without fabs a mirrored object (size 1, scale -2) would get a half of -1 and swap min with
    // max.
    Vec3 half{std::fabs(_size.x * s.x) * 0.5f, std::fabs(_size.y * s.y) * 0.5f,
              std::fabs(_size.z * s.z) * 0.5f};
    min = c - half;
    max = c + half;
}

} // namespace eng
