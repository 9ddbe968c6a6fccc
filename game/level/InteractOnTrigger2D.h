#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"

namespace eng {
class Fields;
}

/// A trigger area that reacts to colliders on the physics layers of `layers`, while the component is
/// enabled (physics callbacks reach disabled components; this one ignores them then).
class InteractOnTrigger2D : public eng::Component {
public:
    /// The layers that count, one bit per layer 0–31.
    uint32_t layers = 0;
    /// Fired by the base ExecuteOnEnter.
    eng::SceneEvent OnEnter;
    /// Fired by the base ExecuteOnExit.
    eng::SceneEvent OnExit;

    void Reflect(eng::Fields& f);

protected:
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;
    /// A counting collider entered: fires OnEnter.
    virtual void ExecuteOnEnter(eng::Collider2D* other);
    /// A counting collider left: fires OnExit.
    virtual void ExecuteOnExit(eng::Collider2D* other);
};
