/*
 * Describes a rectangle as one four-point polygon around the scaled offset; a new size is stored
 * and the shape marked for rebuilding.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/RegisterComponent.h"

namespace eng {

DG_REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::Reflect(Fields& f) {
    Collider2D::Reflect(f);
    f.Field("size", _size);
}

void BoxCollider2D::SetSize(Vec2 size) {
    _size = size;
    MarkShapeDirty();
}

void BoxCollider2D::BuildShapes(Vec2 scale, std::vector<ColliderShape>& out) const {
    // Box2D needs edges longer than its slop (5 mm); thinner boxes are kept at that.
    float hx = std::max(std::fabs(_size.x * scale.x) * 0.5f, 0.005f);
    // Size 1 at scale -2 gives a half height of 1; size 0 gives 0.005, a box 0.01 high.
    float hy = std::max(std::fabs(_size.y * scale.y) * 0.5f, 0.005f);
    Vec2 c{offset().x * scale.x, offset().y * scale.y};
    out.resize(1);
    ColliderShape& s = out[0];
    s.kind = ColliderShape::Kind::Polygon;
    // Counter-clockwise from the lower left; the absolute half extents keep that order on mirrored
    // objects.
    s.points.assign({c + Vec2{-hx, -hy}, c + Vec2{hx, -hy}, c + Vec2{hx, hy}, c + Vec2{-hx, hy}});
}

} // namespace eng
