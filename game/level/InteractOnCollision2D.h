#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/physics/Physics2D.h"

namespace eng {
class Fields;
}

/// Fires OnCollision when a physical contact with an object on one of `layers` begins — also while the
/// component is disabled.
class InteractOnCollision2D : public eng::Component {
public:
    /// The layers that count (every layer unless authored).
    uint32_t layers = eng::Physics2D::kAllLayers;
    /// Fired when a counting contact begins.
    eng::SceneEvent OnCollision;

    void Reflect(eng::Fields& f);

protected:
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};
