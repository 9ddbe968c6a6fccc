/*
 * Keeps a Box2D wheel joint in step with a component's settings, with the connected body (or the
 * world's ground) as body A and this object's body as body B. Enabling only registers the
 * component with the physics world; Create builds the joint later and simply returns while a body
 * is missing, so it can be called again. Setters store their value first, then either change the
 * live joint in place or destroy it, leaving the next Create to rebuild from the stored fields.
 * Speeds change sign on the way in and out, because Box2D counts counterclockwise as positive.
 */
#include "engine/physics/WheelJoint2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/RegisterComponent.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

DG_REGISTER_COMPONENT(WheelJoint2D);

void WheelJoint2D::Reflect(Fields& f) {
    f.Field("connectedBody", _connectedRef);
    f.Field("anchor", _anchor);
    f.Field("connectedAnchor", _connectedAnchor);
    f.Field("autoConfigureConnectedAnchor", _autoConfigureConnectedAnchor);
    f.Field("enableCollision", _enableCollision);
    f.Field("useMotor", _useMotor);
    f.Field("motorSpeed", _motor.motorSpeed);
    f.Field("maxMotorTorque", _motor.maxMotorTorque);
    f.Field("dampingRatio", _suspension.dampingRatio);
    f.Field("frequency", _suspension.frequency);
    f.Field("angle", _suspension.angle);
}

void WheelJoint2D::Awake() {
    if (_connectedRef) _connected = _connectedRef;
}

void WheelJoint2D::OnEnable() {
    PhysicsWorld2D::Get().AddJoint(this); // made at the next sync, once both bodies exist
}

void WheelJoint2D::OnDisable() {
    DestroyJoint();
    PhysicsWorld2D::Get().RemoveJoint(this);
}

Rigidbody2D* WheelJoint2D::connectedBody() const {
    return _connected.Live();
}

// Both fields must change together: Create reads the raw pointer only to learn whether a body was
// assigned, and the handle to reach it. Null ties the wheel to the ground.
void WheelJoint2D::SetConnectedBody(Rigidbody2D* body) {
    _connected = body;
    _connectedRef = body;
    DestroyJoint();
}

void WheelJoint2D::SetAnchor(Vec2 anchor) {
    _anchor = anchor;
    DestroyJoint();
}

void WheelJoint2D::SetConnectedAnchor(Vec2 anchor) {
    _connectedAnchor = anchor;
    // An explicit anchor has to switch this off, or the next Create would overwrite it with a
    // computed one.
    _autoConfigureConnectedAnchor = false;
    DestroyJoint();
}

// Leaves a live joint as it is; the flag is read the next time Create runs.
void WheelJoint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
    _autoConfigureConnectedAnchor = automatic;
}

void WheelJoint2D::SetUseMotor(bool use) {
    _useMotor = use;
    if (_joint) _joint->EnableMotor(use);
}

void WheelJoint2D::SetMotor(JointMotor2D motor) {
    _motor = motor;
    if (!_joint) return;
    _joint->SetMotorSpeed(-motor.motorSpeed * kDeg2Rad);
    _joint->SetMaxMotorTorque(motor.maxMotorTorque);
    // Sleeping bodies are not simulated, so both are woken for the new motor values to act.
    _joint->GetBodyA()->SetAwake(true);
    _joint->GetBodyB()->SetAwake(true);
}

void WheelJoint2D::SetSuspension(JointSuspension2D suspension) {
    bool axisChanged = suspension.angle != _suspension.angle;
    _suspension = suspension;
    if (axisChanged)
        DestroyJoint(); // the axis is fixed at creation
    else
        ApplySpring();
}

float WheelJoint2D::jointSpeed() const {
    return _joint ? -_joint->GetJointAngularSpeed() * kRad2Deg : 0.0f;
}

// Box2D takes stiffness and damping, not frequency and ratio, and the conversion uses both bodies'
// masses, so it needs the joint to exist.
void WheelJoint2D::ApplySpring() {
    if (!_joint) return;
    float stiffness = 0, damping = 0;
    if (_suspension.frequency > 0) {
        b2LinearStiffness(stiffness, damping, _suspension.frequency, _suspension.dampingRatio,
                          _joint->GetBodyA(), _joint->GetBodyB());
    }
    _joint->SetStiffness(stiffness);
    _joint->SetDamping(damping);
    // Without a spring the axle is rigid rather than loose.
    _joint->EnableLimit(_suspension.frequency <= 0);
    _joint->SetLimits(0, 0);
}

void WheelJoint2D::Create() {
    if (_joint || !IsActiveAndEnabled()) return;
    Rigidbody2D* own = GetComponent<Rigidbody2D>();
    if (!own || !own->_body) return;
    PhysicsWorld2D& w = PhysicsWorld2D::Get();
    b2Body* chassis = nullptr;
    // A connected body that has since died still counts as assigned here, so the wheel waits
    // instead of being pinned to the ground.
    if (_connectedRef) {
        Rigidbody2D* other = _connected.Live();
        if (!other || !other->_body) return; // not built yet (or gone): try again next step
        chassis = other->_body;
    } else {
        chassis = w.ground();
    }
    b2Body* wheel = own->_body;
    b2WheelJointDef def;
    def.bodyA = chassis;
    def.bodyB = wheel;
    def.localAnchorB.Set(_anchor.x, _anchor.y);
    b2Vec2 worldAnchor = wheel->GetWorldPoint(def.localAnchorB);
    if (_autoConfigureConnectedAnchor) {
        def.localAnchorA = chassis->GetLocalPoint(worldAnchor);
        // Stored back so that connectedAnchor() reports the computed point.
        _connectedAnchor = {def.localAnchorA.x, def.localAnchorA.y};
    } else {
        def.localAnchorA.Set(_connectedAnchor.x, _connectedAnchor.y);
    }
    // The angle is a world direction at creation, then kept in the chassis's frame so that it
    // turns with it: 90 gives (0, 1), and a chassis tilted by 30 degrees stores it as a local 60.
    float a = _suspension.angle * kDeg2Rad;
    def.localAxisA = chassis->GetLocalVector({std::cos(a), std::sin(a)});
    def.localAxisA.Normalize();
    def.enableMotor = _useMotor;
    // 360 degrees per second clockwise becomes about -6.28 radians per second.
    def.motorSpeed = -_motor.motorSpeed * kDeg2Rad;
    def.maxMotorTorque = _motor.maxMotorTorque;
    def.collideConnected = _enableCollision;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _joint = static_cast<b2WheelJoint*>(w.world().CreateJoint(&def));
    ApplySpring();
}

void WheelJoint2D::DestroyJoint() {
    if (!_joint) return;
    PhysicsWorld2D::Get().world().DestroyJoint(_joint);
    _joint = nullptr;
}

} // namespace eng
