/*
 * Repeats an event for as long as a flag is set. The base class filters by enabled state and
 * layer, then calls the overrides, which switch the flag and still fire the enter and exit events.
 */
#include "game/level/InteractOnButton2D.h"

#include "engine/core/Fields.h"
#include "engine/core/RegisterComponent.h"

DG_REGISTER_COMPONENT(InteractOnButton2D);

void InteractOnButton2D::Reflect(eng::Fields& f) {
    InteractOnTrigger2D::Reflect(f);
    f.Field("OnButtonPress", OnButtonPress);
}

void InteractOnButton2D::Update() {
    if (m_CanExecuteButtons && OnButtonPress.Count() > 0) OnButtonPress.Invoke();
}

void InteractOnButton2D::ExecuteOnEnter(eng::Collider2D* /*other*/) {
    m_CanExecuteButtons = true;
    OnEnter.Invoke();
}

void InteractOnButton2D::ExecuteOnExit(eng::Collider2D* /*other*/) {
    m_CanExecuteButtons = false;
    OnExit.Invoke();
}
