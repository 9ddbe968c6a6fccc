#pragma once
#include "engine/core/Component.h"

namespace eng {

class Fields;

/// Marks the 3D volumes of its object and descendants as moving: only pairs with at least one such volume
/// report triggers and contacts. It is moved by its transform (kinematic); there is no 3D dynamics.
class Rigidbody : public Component {
public:
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic) { _isKinematic = kinematic; }
    void Reflect(Fields& f);

private:
    bool _isKinematic = true;
};

} // namespace eng
