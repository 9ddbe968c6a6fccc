#include "game/screens/EscapeKey.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RegisterComponent.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "game/framework/SysConst.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIManger.h"

DG_REGISTER_COMPONENT(EscapeKey);

namespace {
const std::string kSettingPanel = "SettingPanel";
const std::string kInstructionPanel = "InstructionPanel";
} // namespace

void EscapeKey::Update() {
    if (eng::Platform::IsMobile() || !eng::Input::GetKeyDown("escape")) return;
    Apply();
}

void EscapeKey::Apply() {
    UIManger* ui = UIManger::Instance();
    BasePanel* top = ui ? ui->PeekStack() : nullptr;
    if (!top) return;
    const std::string& name = top->gameObject()->name();
    if (name == SysConst::ASSET_UI_BATTLEPANEL)
        ui->Push(SysConst::ASSET_UI_QUITPANEL);
    else if (name == kSettingPanel || name == kInstructionPanel || name == SysConst::ASSET_UI_QUITPANEL)
        ui->Pop();
}
