#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

/// A circle of `radius` (local units) centred at the offset; scaled by the larger of the x and y scales.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius);
    void Reflect(Fields& f);

protected:
    void BuildShapes(Vec2 scale, std::vector<ColliderShape>& out) const override;

private:
    float _radius = 0.5f;
};

} // namespace eng
