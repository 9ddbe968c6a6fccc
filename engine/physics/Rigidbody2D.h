#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace eng {

class Fields;
class Collider2D;
class PhysicsWorld2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

/// A 2D physics body on an object. Its colliders are those of the object and of descendants that have no
/// body of their own (a compound body). The body exists while the component is enabled on an active
/// object; after each step it writes its world position and rotation back to the object, and moving the
/// object's transform by code moves the body before the next step.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic) {
        SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }

    /// Linear velocity in m/s.
    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    /// Angular velocity in degrees per second, counter-clockwise positive.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Locks the rotation (and stops any spin).
    bool freezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);
    /// Total mass in kg, spread over the body's solid colliders.
    float mass() const { return _mass; }
    void SetMass(float mass);
    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    /// Linear and angular damping.
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    /// Whether the body takes part in the simulation; when false its colliders touch nothing and are not
    /// found by queries.
    bool simulated() const { return _simulated; }
    void SetSimulated(bool simulated);

    /// The body's world position and rotation (degrees) as the physics world has them.
    Vec2 position() const;
    float rotation() const;
    /// Force (N, over the next step) or impulse (N·s, at once) through the centre of mass.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    /// Moves the body to `position` during the next step, sweeping it with a velocity so that it pushes
    /// what it meets (the way to move kinematic bodies).
    void MovePosition(Vec2 position);
    /// Turns the body to `degrees` during the next step.
    void MoveRotation(float degrees);
    bool IsAwake() const;
    void WakeUp();

    void Reflect(Fields& f);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;
    friend class Collider2D;
    friend class WheelJoint2D;
    void ApplyMass();

    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    float _mass = 1.0f;
    float _gravityScale = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _freezeRotation = false;
    bool _simulated = true;
    Vec2 _velocity;             // kept while there is no body, applied when it is made
    float _angularVelocity = 0; // degrees per second, idem

    b2Body* _body = nullptr;
    std::vector<Collider2D*> _colliders; // colliders whose fixtures are on this body
    uint32_t _seenChange = 0;            // transform change count the body last agreed with
    bool _nested = false;                // an ancestor has a body too (written back after it)
    bool _hasMove = false, _hasTurn = false;
    Vec2 _moveTarget;
    float _turnTarget = 0;
    Vec2 _velocityBeforeMove;
    float _spinBeforeMove = 0;
    int _index = -1; // in the world's body list
};

} // namespace eng
