/*
 * Finds or adds an object's click listener, giving null for a null object, and passes each pointer
 * click to onClick with that object.
 */
#include "engine/ui/ClickListener.h"

#include "engine/core/GameObject.h"
#include "engine/core/RegisterComponent.h"

namespace eng {

DG_REGISTER_COMPONENT(ClickListener);

ClickListener* ClickListener::Get(GameObject* go) {
    if (!go) return nullptr;
    if (auto* l = go->GetComponent<ClickListener>()) return l;
    return go->AddComponent<ClickListener>();
}

void ClickListener::OnPointerClick(PointerEventData& /*data*/) {
    onClick.Invoke(gameObject());
}

} // namespace eng
