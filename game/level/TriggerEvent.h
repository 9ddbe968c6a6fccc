#pragma once
#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"

namespace eng {
class Fields;
}

/// A trigger area that fires its events when a collider of an object tagged "Player" enters or leaves,
/// once per such collider (a vehicle of several colliders fires several times).
class TriggerEvent : public eng::Component {
public:
    /// Fired when a "Player" collider enters.
    eng::SceneEvent EnterCallBack;
    /// Fired when a "Player" collider leaves.
    eng::SceneEvent ExitCallBack;

    void Reflect(eng::Fields& f);

protected:
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;
};
