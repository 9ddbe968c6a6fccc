/*
 * Routes pointer clicks and direct Press calls through one interactable check before invoking
 * onClick, and lists the button's fields and named operations for the registry.
 */
#include "engine/ui/Button.h"

#include "engine/core/RegisterComponent.h"

namespace eng {

DG_REGISTER_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData& /*data*/) {
    Press();
}

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

void Button::Reflect(Fields& f) {
    ReflectSelectable(f);
    f.Field("onClick", onClick);
}

void Button::Operations(OperationTable<Button>& ops) {
    ops.Add("SetInteractable", &Button::SetInteractable);
    ops.Add("Press", &Button::Press);
}

} // namespace eng
