#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

/// An open chain of line segments through `points` (local units) that collides on both sides; things
/// slide smoothly across its joints. It has no inside, so point queries never find it.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);
    void Reflect(Fields& f);

protected:
    void BuildShapes(Vec2 scale, std::vector<ColliderShape>& out) const override;

private:
    std::vector<Vec2> _points{{-0.5f, 0}, {0.5f, 0}};
};

} // namespace eng
