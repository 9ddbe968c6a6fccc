/*
 * Describes an open polyline as one chain, from points that are offset, scaled and thinned, or as
 * no shape when too few remain.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"

namespace eng {

DG_REGISTER_COMPONENT(EdgeCollider2D);

void EdgeCollider2D::Reflect(Fields& f) {
    Collider2D::Reflect(f);
    f.Field("points", _points);
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    MarkShapeDirty();
}

void EdgeCollider2D::BuildShapes(Vec2 scale, std::vector<ColliderShape>& out) const {
    out.resize(1);
    ColliderShape& s = out[0];
    s.kind = ColliderShape::Kind::Chain;
    s.points.clear();
    for (Vec2 q : _points) {
        Vec2 p{(q.x + offset().x) * scale.x, (q.y + offset().y) * scale.y};
        // Box2D welds points closer than its slop; such repeats add nothing.
        if (!s.points.empty() && Vec2::Distance(s.points.back(), p) < 0.005f) continue;
        // Gaps are measured from the last kept point, not the last one read: x of 0, 0.003 and
        // 0.006 keeps 0 and 0.006.
        s.points.push_back(p);
    }
    if (s.points.size() < 2) {
        Log::Warning("EdgeCollider2D on \"" + gameObject()->name() +
                     "\": fewer than two distinct points; no shape");
        // Handing back no entry keeps the rule that a chain has at least two points.
        out.clear();
    }
}

} // namespace eng
