#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/JointMotor2D.h"

class b2WheelJoint;

namespace eng {

class Fields;
class Rigidbody2D;
class PhysicsWorld2D;

/// A wheel on a sprung axle: the object's Rigidbody2D is the wheel, `connectedBody` the chassis (the
/// world when none). The wheel spins freely, or under a motor; it slides along the suspension axis against
/// a spring. Positive motor speeds turn the wheel clockwise, which drives a vehicle to the right. The
/// joint exists while it is enabled and both bodies exist; it is made before the next step.
class WheelJoint2D : public Component {
public:
    Rigidbody2D* connectedBody() const;
    void SetConnectedBody(Rigidbody2D* body);
    /// Anchor on this body, in its local space.
    Vec2 anchor() const { return _anchor; }
    void SetAnchor(Vec2 anchor);
    /// Anchor on the connected body, in its local space; computed from `anchor` when auto-configured.
    Vec2 connectedAnchor() const { return _connectedAnchor; }
    void SetConnectedAnchor(Vec2 anchor);
    bool autoConfigureConnectedAnchor() const { return _autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool automatic);

    bool useMotor() const { return _useMotor; }
    void SetUseMotor(bool use);
    /// Motor speed (degrees per second) and maximum torque (N·m).
    JointMotor2D motor() const { return _motor; }
    void SetMotor(JointMotor2D motor);
    JointSuspension2D suspension() const { return _suspension; }
    void SetSuspension(JointSuspension2D suspension);
    /// The wheel's spin relative to the chassis, degrees per second (clockwise positive, like the motor).
    float jointSpeed() const;

    void Reflect(Fields& f);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;
    void Create();
    void DestroyJoint();
    void ApplySpring();

    Rigidbody2D* _connectedRef = nullptr; // as authored; read once into the handle
    Handle<Rigidbody2D> _connected;
    Vec2 _anchor;
    Vec2 _connectedAnchor;
    bool _autoConfigureConnectedAnchor = true;
    bool _useMotor = false;
    bool _enableCollision = false;
    JointMotor2D _motor;
    JointSuspension2D _suspension;
    b2WheelJoint* _joint = nullptr;
    int _index = -1;
};

} // namespace eng
