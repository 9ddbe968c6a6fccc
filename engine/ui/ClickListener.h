#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class GameObject;

/// The click listener of a UI object: on a click it hands the clicked object to its handlers, in the order
/// they were added. A disabled listener hears nothing (the click bubbles on to its parents).
class ClickListener : public Component, public IPointerClickHandler {
public:
    /// The listener on `go`, added when it has none.
    static ClickListener* Get(GameObject* go);

    /// Handlers receive the listener's own object.
    UIEvent<GameObject*> onClick;
    void AddListener(std::function<void(GameObject*)> fn) { onClick.AddListener(std::move(fn)); }
    void RemoveAllListeners() { onClick.RemoveAllListeners(); }

    void OnPointerClick(PointerEventData& data) override;
};

} // namespace eng
