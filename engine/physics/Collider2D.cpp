/*
 * Ties a 2D collider to the physics world: enabling lists it and queues its fixtures, disabling
 * detaches it and then takes it off the list. Setters store their value and queue a rebuild, so
 * they never touch fixtures themselves.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/core/Fields.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace eng {

void Collider2D::Reflect(Fields& f) {
    f.Field("isTrigger", _isTrigger);
    f.Field("offset", _offset);
    if (const nlohmann::json* m = f.Raw("material")) {
        if (m->is_object()) {
            // A missing key keeps the current value: {"friction": 0.1} leaves bounciness as it
            // was.
            _material.friction = m->value("friction", _material.friction);
            _material.bounciness = m->value("bounciness", _material.bounciness);
        }
    }
}

void Collider2D::OnEnable() {
    PhysicsWorld2D& w = PhysicsWorld2D::Get();
    w.AddCollider(this);
    w.QueueRebuild(this);
}

void Collider2D::OnDisable() {
    PhysicsWorld2D& w = PhysicsWorld2D::Get();
    w.DetachCollider(this);
    w.RemoveCollider(this);
}

void Collider2D::MarkShapeDirty() {
    PhysicsWorld2D::Get().QueueRebuild(this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    MarkShapeDirty();
}

void Collider2D::SetOffset(Vec2 offset) {
    _offset = offset;
    MarkShapeDirty();
}

void Collider2D::SetMaterial(PhysicsMaterial2D material) {
    _material = material;
    MarkShapeDirty();
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    // Must come before the loop, as queued changes may replace the fixtures; a collider with none
    // gives false.
    PhysicsWorld2D::Get().Sync();
    for (b2Fixture* f : _fixtures)
        if (f->TestPoint({point.x, point.y})) return true;
    return false;
}

} // namespace eng
