#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

/// A rectangle of `size` (local units) centred at the offset.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return _size; }
    void SetSize(Vec2 size);
    void Reflect(Fields& f);

protected:
    void BuildShapes(Vec2 scale, std::vector<ColliderShape>& out) const override;

private:
    Vec2 _size{1, 1};
};

} // namespace eng
