#pragma once

namespace eng {

class Collider3D;
class Rigidbody;
class GameObject;

/// A 3D contact as seen by one side, handed to OnCollisionEnter. Transient: do not keep a reference to it.
struct Collision3D {
    Collider3D* collider = nullptr;   ///< the other volume
    Rigidbody* rigidbody = nullptr;   ///< the other volume's body, if any
    GameObject* gameObject = nullptr; ///< the other volume's object
};

} // namespace eng
