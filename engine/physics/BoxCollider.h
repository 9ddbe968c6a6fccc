#pragma once
#include "engine/physics/Collider3D.h"

namespace eng {

/// A 3D box volume of `size` around `center` (local units), scaled by the object's lossy scale. Rotation
/// is ignored: the box stays aligned with the world axes.
class BoxCollider : public Collider3D {
public:
    Vec3 center() const { return _center; }
    void SetCenter(Vec3 c) { _center = c; }
    Vec3 size() const { return _size; }
    void SetSize(Vec3 s) { _size = s; }
    void WorldBounds(Vec3& min, Vec3& max) const override;
    void Reflect(Fields& f);

private:
    Vec3 _center;
    Vec3 _size{1, 1, 1};
};

} // namespace eng
