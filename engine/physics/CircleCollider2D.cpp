/*
 * Describes a circle collider as a single shape; a new radius is stored and the shape marked for
 * rebuilding.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/RegisterComponent.h"

namespace eng {

DG_REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::Reflect(Fields& f) {
    Collider2D::Reflect(f);
    f.Field("radius", _radius);
}

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    MarkShapeDirty();
}

void CircleCollider2D::BuildShapes(Vec2 scale, std::vector<ColliderShape>& out) const {
    out.resize(1);
    ColliderShape& s = out[0];
    s.kind = ColliderShape::Kind::Circle;
    s.points.clear();
    s.center = {offset().x * scale.x, offset().y * scale.y};
    // The larger absolute scale keeps it a circle: radius 0.5 at scale (2, -3) gives 1.5, while
    // the centre scales per axis, sign included.
    s.radius = std::max(std::fabs(_radius) * std::max(std::fabs(scale.x), std::fabs(scale.y)), 0.005f);
}

} // namespace eng
