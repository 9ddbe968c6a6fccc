/*
 * Binds the shared mask's button so that a click pops the top panel.
 */
#include "game/ui/MaskPanel.h"

#include "engine/core/RegisterComponent.h"
#include "game/framework/SysConst.h"

DG_REGISTER_COMPONENT(MaskPanel);

void MaskPanel::Start() {
    RegisterBtnEvent(SysConst::ASSET_UI_MASKPANEL_BTN, [this](eng::GameObject* obj) { OnClickBack(obj); });
}
