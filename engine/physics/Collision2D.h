#pragma once
#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class GameObject;

/// One point of a 2D contact, in world units; `normal` points from the other collider toward this one.
struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;
};

/// A 2D contact as seen by one side, handed to OnCollisionEnter2D / OnCollisionExit2D. The data is
/// transient: do not keep a reference to it past the callback.
struct Collision2D {
    Collider2D* collider = nullptr;      ///< the other collider
    Collider2D* otherCollider = nullptr; ///< this side's collider
    Rigidbody2D* rigidbody = nullptr;    ///< the other collider's body (nullptr for a static collider)
    GameObject* gameObject = nullptr;    ///< the other collider's object
    Vec2 relativeVelocity; ///< the other side's velocity minus this side's, at the first contact
    int contactCount = 0;  ///< 0 on exit
    ContactPoint2D contacts[2];
};

} // namespace eng
