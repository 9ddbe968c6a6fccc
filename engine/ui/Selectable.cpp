/*
 * Tracks whether a widget is being held and shows it by tint and scale. OnPointerDown begins a
 * press if IsInteractable allows it; release, disabling and SetInteractable(false) end it through
 * EndPress. ApplyTint works from the current flags, so it has to run after they change.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng {

void Selectable::SetInteractable(bool v) {
    _interactable = v;
    if (!v) EndPress();
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::Resolve(gameObject()).interactable;
}

Graphic* Selectable::targetGraphic() const {
    return _targetGraphic ? _targetGraphic : gameObject()->GetComponent<Graphic>();
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic();
    if (!g) return;
    // Looks at the widget's own switch alone, so a canvas group that blocks input does not change
    // the tint.
    if (!_interactable)
        g->SetTint(_disabledColor);
    else
        g->SetTint(_pressed ? _pressedColor : Color::White());
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    // A second press must not get through: with a pressed scale of 0.9 it would save the shrunken
    // scale as the original, and release would leave the object small.
    if (!IsInteractable() || _pressed) return;
    _pressed = true;
    _scaleBeforePress = transform()->localScale();
    if (_pressedScale != 1) transform()->SetLocalScale(_scaleBeforePress * _pressedScale);
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    EndPress();
}

void Selectable::EndPress() {
    // Makes repeated calls harmless, such as a release arriving after a disable has already
    // restored the scale.
    if (!_pressed) return;
    _pressed = false;
    if (_pressedScale != 1) transform()->SetLocalScale(_scaleBeforePress);
    ApplyTint();
}

void Selectable::OnEnable() {
    ApplyTint();
}

void Selectable::OnDisable() {
    EndPress();
}

void Selectable::ReflectSelectable(Fields& f) {
    f.Field("interactable", _interactable);
    f.Field("targetGraphic", _targetGraphic);
    f.Field("pressedColor", _pressedColor);
    f.Field("pressedScale", _pressedScale);
}

} // namespace eng
