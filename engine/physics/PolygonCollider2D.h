#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

/// A closed polygon through `points` (local units, any winding). Concave outlines or more than eight
/// points are split into triangles.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);
    void Reflect(Fields& f);

protected:
    void BuildShapes(Vec2 scale, std::vector<ColliderShape>& out) const override;

private:
    std::vector<Vec2> _points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

} // namespace eng
