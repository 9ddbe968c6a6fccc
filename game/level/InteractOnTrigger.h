#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"

namespace eng {
class Collider3D;
class Fields;
} // namespace eng

/// The 3D trigger volume counterpart of InteractOnTrigger2D; it does not test whether it is enabled.
class InteractOnTrigger : public eng::Component {
public:
    /// The layers that count, one bit per layer 0–31.
    uint32_t layers = 0;
    /// Fired by the base ExecuteOnEnter.
    eng::SceneEvent OnEnter;
    /// Fired by the base ExecuteOnExit.
    eng::SceneEvent OnExit;

    void Reflect(eng::Fields& f);

protected:
    void OnTriggerEnter(eng::Collider3D* other) override;
    void OnTriggerExit(eng::Collider3D* other) override;
    /// A counting volume entered: fires OnEnter.
    virtual void ExecuteOnEnter(eng::Collider3D* other);
    /// A counting volume left: fires OnExit.
    virtual void ExecuteOnExit(eng::Collider3D* other);
};
