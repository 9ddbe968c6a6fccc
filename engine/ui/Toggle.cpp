/*
 * Holds an on/off state and keeps it in step with a group, a check-mark graphic and listeners.
 * Clicks and both setters end in Set, which lets the group correct the state before the graphic
 * and the listeners see it. Registration in the group follows enabling and disabling.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/RegisterComponent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace eng {

DG_REGISTER_COMPONENT(Toggle);

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    bool before = _isOn;
    // Stored before the group is told: the other toggles may switch off only because AnyTogglesOn
    // already finds this one on.
    _isOn = on;
    ToggleGroup* g = group();
    if (g && g->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // The group keeps one toggle on: switching off the only one is refused.
        if (_isOn || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            _isOn = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    ShowGraphic();
    // Compares with the state before the call, so a refused switch-off (on, off, on again) raises
    // no event.
    if (notify && before != _isOn) onValueChanged.Invoke(_isOn);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    ToggleGroup* old = group();
    if (old == newGroup) return;
    if (old) old->UnregisterToggle(this);
    _group = newGroup;
    // A toggle that is not active only remembers the group; OnEnable registers it later.
    if (newGroup && IsActiveAndEnabled()) {
        newGroup->RegisterToggle(this);
        if (_isOn) newGroup->NotifyToggleOn(this);
    }
}

void Toggle::SetGraphic(Graphic* g) {
    _graphic = g;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (_graphic) _graphic->SetToggleAlpha(_isOn ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
    if (!IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::Awake() {
    // Must happen before OnEnable, which registers with whatever group() returns.
    if (_authoredGroup) _group = _authoredGroup;
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group()) {
        g->RegisterToggle(this);
        if (_isOn) g->NotifyToggleOn(this);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = _group.Get()) g->UnregisterToggle(this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = _group.Get()) g->UnregisterToggle(this);
    _group.Reset();
}

void Toggle::Reflect(Fields& f) {
    ReflectSelectable(f);
    f.Field("isOn", _isOn);
    f.Field("group", _authoredGroup);
    f.Field("graphic", _graphic);
}

void Toggle::Operations(OperationTable<Toggle>& ops) {
    ops.Add("SetIsOn", &Toggle::SetIsOn);
    ops.Add("SetInteractable", &Toggle::SetInteractable);
}

} // namespace eng
