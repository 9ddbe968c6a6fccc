/*
 * Keeps a list of enabled toggles and switches the others off when one goes on. Toggles register
 * themselves and report through NotifyToggleOn, which calls back into their setters.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/core/RegisterComponent.h"
#include "engine/ui/Toggle.h"

namespace eng {

DG_REGISTER_COMPONENT(ToggleGroup);

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : _toggles)
        if (t->isOn()) return true;
    return false;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // By index: a listener may move toggles between groups.
    for (size_t i = 0; i < _toggles.size(); ++i) {
        Toggle* t = _toggles[i];
        if (t == toggle || !t->isOn()) continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    // SetGroup and OnEnable can both register the same toggle, so a duplicate is ignored.
    if (std::find(_toggles.begin(), _toggles.end(), toggle) == _toggles.end()) _toggles.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    _toggles.erase(std::remove(_toggles.begin(), _toggles.end(), toggle), _toggles.end());
}

// Called from Start. The first toggle that is on, in registration order, wins: with A off, B on
// and C on, B stays and C goes off.
void ToggleGroup::EnsureValidState() {
    if (_allowSwitchOff || _toggles.empty()) return;
    Toggle* first = nullptr;
    for (Toggle* t : _toggles)
        if (t->isOn()) {
            first = t;
            break;
        }
    if (!first) {
        // Passes through Toggle::Set, so its listeners hear the change.
        _toggles.front()->SetIsOn(true);
        return;
    }
    NotifyToggleOn(first);
}

void ToggleGroup::Start() {
    EnsureValidState();
}

void ToggleGroup::OnDestroy() {
    // The toggles keep handles to the group; they only need to stop being listed.
    _toggles.clear();
}

void ToggleGroup::Reflect(Fields& f) {
    f.Field("allowSwitchOff", _allowSwitchOff);
}

} // namespace eng
