#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"

namespace eng {
class Fields;
}

/// The 3D counterpart of InteractOnCollision2D: fires OnCollision when a solid volume on one of `layers`
/// begins to touch.
class InteractOnCollision : public eng::Component {
public:
    /// The layers that count (every layer unless authored).
    uint32_t layers = 0xFFFFFFFFu;
    /// Fired when a counting contact begins.
    eng::SceneEvent OnCollision;

    void Reflect(eng::Fields& f);

protected:
    void OnCollisionEnter(const eng::Collision3D& collision) override;
};
