/*
 * Polls one key each frame and uses the top of the panel stack to decide between opening and
 * closing.
 */
#include "game/screens/PanelHotkey.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/RegisterComponent.h"
#include "engine/input/Input.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIManger.h"

DG_REGISTER_COMPONENT(PanelHotkey);

void PanelHotkey::Update() {
    if (!key.empty() && eng::Input::GetKeyDown(key)) Toggle();
}

void PanelHotkey::Toggle() {
    UIManger* ui = UIManger::Instance();
    if (!ui || panelName.empty()) return;
    // Only the top is compared, by object name, so a panel lying under another one is pushed again
    // rather than popped.
    BasePanel* top = ui->PeekStack();
    if (top && top->gameObject()->name() == panelName)
        ui->Pop();
    else
        ui->Push(panelName);
}

void PanelHotkey::Reflect(eng::Fields& f) {
    f.Field("key", key);
    f.Field("panelName", panelName);
}
