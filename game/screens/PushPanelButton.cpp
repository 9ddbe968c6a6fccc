/*
 * Connects a click on its own object to a push on the shared panel stack.
 */
#include "game/screens/PushPanelButton.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/ui/ClickListener.h"
#include "game/ui/UIManger.h"

DG_REGISTER_COMPONENT(PushPanelButton);

void PushPanelButton::Awake() {
    // Bound once here, while the panel name is read at the click, so a name changed later takes
    // effect without binding again.
    eng::ClickListener::Get(gameObject())->AddListener([this](eng::GameObject*) { Push(); });
}

void PushPanelButton::Push() {
    UIManger* ui = UIManger::Instance();
    if (!ui || panelName.empty()) {
        eng::Log::Warning("PushPanelButton on \"" + gameObject()->name() +
                          "\": no panel stack or no panel name");
        return;
    }
    ui->Push(panelName);
}

void PushPanelButton::Reflect(eng::Fields& f) {
    f.Field("panelName", panelName);
}
