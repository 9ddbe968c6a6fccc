#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Fields;
class Rigidbody;
class PhysicsWorld3D;

/// Base of the 3D volumes. Volumes are tested for overlap in each fixed step, as axis-aligned boxes in
/// world space; there is no 3D dynamics. A pair reports only when one of them has a Rigidbody (the moving
/// one) and their layers collide: triggers report OnTriggerEnter/OnTriggerExit, two solid volumes
/// OnCollisionEnter when they begin to touch.
class Collider3D : public Component {
public:
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }
    /// The Rigidbody of the object or its nearest ancestor, or nullptr.
    Rigidbody* attachedRigidbody() const;
    /// World-space box: lower and upper corners.
    virtual void WorldBounds(Vec3& min, Vec3& max) const = 0;

    void Reflect(Fields& f);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld3D;
    bool _isTrigger = false;
    int _index = -1;
};

} // namespace eng
