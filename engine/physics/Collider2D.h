#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsMaterial2D.h"

class b2Body;
class b2Fixture;

namespace eng {

class Fields;
class Rigidbody2D;
class PhysicsWorld2D;

/// Base of the 2D colliders. A collider's fixtures sit on the nearest enabled Rigidbody2D of its object or
/// its ancestors (at the collider's offset from it), or, without one, on a static body of its own that
/// follows the object's transform. Fixtures exist while the collider is enabled on an active object;
/// disabling it ends its contacts (exit callbacks follow). Shapes take the object's lossy scale.
class Collider2D : public Component {
public:
    /// A trigger reports overlaps (OnTriggerEnter2D/Stay/Exit) instead of colliding.
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    /// Shape offset in the object's local space (unscaled units, scaled with the object).
    Vec2 offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    PhysicsMaterial2D material() const { return _material; }
    void SetMaterial(PhysicsMaterial2D material);
    /// The body the collider is attached to, or nullptr for a static collider.
    Rigidbody2D* attachedRigidbody() const { return _rigidbody; }
    /// True when `point` (world) lies inside the collider's shape.
    bool OverlapPoint(Vec2 point) const;

    void Reflect(Fields& f);

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Appends the shapes of this collider in its object's local space, `scale` applied. `out` may hold
    /// entries of an earlier call; reuse them (resize) to keep steady-state rebuilds allocation free.
    virtual void BuildShapes(Vec2 scale, std::vector<ColliderShape>& out) const = 0;
    /// The shape fields changed: fixtures are rebuilt before the next step or query.
    void MarkShapeDirty();

private:
    friend class PhysicsWorld2D;
    friend class Rigidbody2D;

    bool _isTrigger = false;
    Vec2 _offset;
    PhysicsMaterial2D _material;

    b2Body* _body = nullptr;       // the body the fixtures are on
    b2Body* _staticBody = nullptr; // own body when no Rigidbody2D carries it
    Rigidbody2D* _rigidbody = nullptr;
    std::vector<b2Fixture*> _fixtures;
    std::vector<ColliderShape> _shapes; // last built, in body space
    Vec2 _relPosition;                  // collider origin in body space
    float _relAngle = 0;                // degrees
    Vec2 _scale{1, 1};
    uint32_t _seenChange = 0;
    bool _queued = false; // in the world's rebuild queue
    int _index = -1;      // in the world's collider list
};

} // namespace eng
