/*
 * Links a named input button to a trigger volume. The base class filters by layer and calls the
 * two overrides, which only switch a flag that Update reads each frame.
 */
#include "game/level/InteractOnButton.h"

#include "engine/core/Fields.h"
#include "engine/core/RegisterComponent.h"
#include "engine/input/Input.h"

DG_REGISTER_COMPONENT(InteractOnButton);

void InteractOnButton::Reflect(eng::Fields& f) {
    InteractOnTrigger::Reflect(f);
    f.Field("buttonName", buttonName);
    f.Field("OnButtonPress", OnButtonPress);
}

void InteractOnButton::Update() {
    // The flag is tested first, so presses made outside the volume are not remembered for a later
    // entry.
    if (m_CanExecuteButtons && eng::Input::GetButtonDown(buttonName)) OnButtonPress.Invoke();
}

void InteractOnButton::ExecuteOnEnter(eng::Collider3D* /*other*/) {
    m_CanExecuteButtons = true;
}

void InteractOnButton::ExecuteOnExit(eng::Collider3D* /*other*/) {
    m_CanExecuteButtons = false;
}
