/*
 * Keeps a Box2D body in step with the component's settings. The fields hold the settings whether
 * or not a body exists: enabling builds the body from them, and setters store the value and pass
 * it on if there is a body. Velocities are read from the live body and saved when it is destroyed,
 * so they survive a disable and enable. Angles are degrees here and radians in Box2D. Changes that
 * make Box2D recompute mass are followed by ApplyMass, which restores the configured mass.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace eng {

DG_REGISTER_COMPONENT(Rigidbody2D);

namespace {
b2BodyType ToBox2D(RigidbodyType2D t) {
    switch (t) {
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    default:
        return b2_dynamicBody;
    }
}
} // namespace

// Fills the fields without touching a live body; OnEnable is what carries them over.
void Rigidbody2D::Reflect(Fields& f) {
    f.Enum("bodyType", _bodyType, {"Dynamic", "Kinematic", "Static"});
    f.Field("mass", _mass);
    f.Field("gravityScale", _gravityScale);
    f.Field("drag", _drag);
    f.Field("angularDrag", _angularDrag);
    f.Field("freezeRotation", _freezeRotation);
    f.Field("simulated", _simulated);
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld2D& w = PhysicsWorld2D::Get();
    Transform* t = transform();
    Vec3 p = t->position();
    b2BodyDef def;
    def.type = ToBox2D(_bodyType);
    def.position.Set(p.x, p.y);
    def.angle = t->rotation().ToEuler().z * kDeg2Rad;
    def.linearVelocity.Set(_velocity.x, _velocity.y);
    def.angularVelocity = _freezeRotation ? 0.0f : _angularVelocity * kDeg2Rad;
    def.fixedRotation = _freezeRotation;
    def.gravityScale = _gravityScale;
    def.linearDamping = _drag;
    def.angularDamping = _angularDrag;
    def.enabled = _simulated;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _body = w.world().CreateBody(&def);
    // Records that body and transform agree now, so this pose doesn't count as a later move by
    // code.
    _seenChange = t->ChangeCount();
    // The search starts at the parent, since starting here would find this component itself.
    _nested = t->parent() && t->parent()->gameObject()->GetComponentInParent<Rigidbody2D>() != nullptr;
    w.AddBody(this);
    // Colliders of the subtree may now belong on this body.
    std::vector<Collider2D*> colliders;
    // This also finds colliders below nested bodies; the rebuild picks the right body for each.
    gameObject()->GetComponentsInChildren(colliders);
    for (Collider2D* c : colliders)
        if (c->IsActiveAndEnabled()) w.QueueRebuild(c);
    ApplyMass();
}

void Rigidbody2D::OnDisable() {
    PhysicsWorld2D& w = PhysicsWorld2D::Get();
    if (!_body) return;
    // The getters read the live body, so both values must be saved before it is destroyed.
    _velocity = velocity();
    _angularVelocity = angularVelocity();
    // A copy, so that detaching may change the body's own list during the loop.
    std::vector<Collider2D*> attached = _colliders;
    for (Collider2D* c : attached) {
        w.DetachCollider(c);
        w.QueueRebuild(c); // they go to another body, or stand alone
    }
    w.RemoveBody(this);
    w.world().DestroyBody(_body); // joints on it are told goodbye and rebuilt when it returns
    _body = nullptr;
    // A pending move must not carry over to the next body.
    _hasMove = _hasTurn = false;
}

void Rigidbody2D::ApplyMass() {
    if (!_body || _body->GetType() != b2_dynamicBody) return;
    // Starts from the mass, centre and inertia that the fixtures give, so repeated calls don't
    // compound the scaling below.
    _body->ResetMassData();
    b2MassData md;
    _body->GetMassData(&md);
    // Box2D replaces a mass of zero or less with 1 kg; the floor keeps such a body light instead.
    // After SetMass(0), mass() returns 0 while the body has 0.0001 kg.
    float m = std::max(_mass, 1e-4f);
    // Inertia scales with mass: fixtures giving mass 4 and inertia 2 become inertia 0.5 at mass 1.
    // Without fixture mass there is nothing to scale.
    if (md.mass > 0) md.I *= m / md.mass;
    md.mass = m;
    _body->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    _bodyType = type;
    if (!_body) return;
    _body->SetType(ToBox2D(type));
    // SetType recomputes the mass from the fixtures, so the configured one is applied again.
    ApplyMass();
}

Vec2 Rigidbody2D::velocity() const {
    if (!_body) return _velocity;
    b2Vec2 v = _body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    _velocity = v;
    if (_body) _body->SetLinearVelocity({v.x, v.y}); // wakes the body
}

float Rigidbody2D::angularVelocity() const {
    return _body ? _body->GetAngularVelocity() * kRad2Deg : _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // Box2D would still turn a fixed-rotation body that is given a spin; a locked body has none.
    _angularVelocity = _freezeRotation ? 0.0f : degreesPerSecond;
    if (_body) _body->SetAngularVelocity(_angularVelocity * kDeg2Rad);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    if (_body) {
        _body->SetFixedRotation(freeze);
        ApplyMass(); // fixing the rotation drops the inertia; releasing it needs it back
    }
}

void Rigidbody2D::SetMass(float mass) {
    _mass = mass;
    ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (_body) {
        _body->SetGravityScale(scale);
        // A sleeping body would otherwise not react to the new gravity until something else woke
        // it.
        _body->SetAwake(true);
    }
}

void Rigidbody2D::SetDrag(float drag) {
    _drag = drag;
    if (_body) _body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    _angularDrag = drag;
    if (_body) _body->SetAngularDamping(drag);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    _simulated = simulated;
    if (_body) _body->SetEnabled(simulated); // ends the body's contacts when switched off
}

Vec2 Rigidbody2D::position() const {
    if (!_body) return transform()->position().xy();
    b2Vec2 p = _body->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    // The body's angle is not wrapped: 7 radians reads as about 401 degrees.
    return _body ? _body->GetAngle() * kRad2Deg : transform()->rotation().ToEuler().z;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    // Without a body the force is dropped, unlike a velocity, which is kept for the next body.
    if (!_body) return;
    if (mode == ForceMode2D::Impulse)
        _body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        _body->ApplyForceToCenter({force.x, force.y}, true);
}

// Only records the target for the next step; a later call before then replaces it. Without a body
// no move is pending.
void Rigidbody2D::MovePosition(Vec2 position) {
    _moveTarget = position;
    _hasMove = _body != nullptr;
}

void Rigidbody2D::MoveRotation(float degrees) {
    _turnTarget = degrees;
    _hasTurn = _body != nullptr;
}

bool Rigidbody2D::IsAwake() const {
    return _body && _body->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (_body) _body->SetAwake(true);
}

} // namespace eng
