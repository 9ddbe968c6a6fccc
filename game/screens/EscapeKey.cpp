/*
 * Maps a back step and a window close to moves on the panel stack. Update and the screens' back
 * buttons both end in the static Apply, which picks one move from the name of the top panel; a
 * name it does not list does nothing. The close button goes to AskToQuit instead, which Awake
 * installs in the engine and OnDestroy takes out.
 */
#include "game/screens/EscapeKey.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "game/framework/SysConst.h"
#include "game/screens/QuitPanel.h"
#include "game/screens/SettlementPanel.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIManger.h"
#include "game/util/TransformExtension.h"

DG_REGISTER_COMPONENT(EscapeKey);

namespace {
const std::string kSettingPanel = "SettingPanel";
const std::string kInstructionPanel = "InstructionPanel";
const std::string kSharePanel = "SharePanel";
// Shown on the garage while a placed part slides in and while the finished vehicle drives off.
const std::string kGarageBusyMask = "MaskImg";

bool IsDialog(const std::string& name) {
    return name == kSettingPanel || name == kInstructionPanel || name == kSharePanel ||
           name == SysConst::ASSET_UI_QUITPANEL;
}

bool GarageBusy(BasePanel* garage) {
    eng::Transform* mask = TransformExtension::FindRecursively(garage->transform(), kGarageBusyMask);
    // The mask counts only while its parents are active too; a garage without a mask is taken as
    // not busy.
    return mask && mask->gameObject()->activeInHierarchy();
}
} // namespace

void EscapeKey::Awake() {
    eng::Engine::SetCloseHandler([] { AskToQuit(); });
}

void EscapeKey::OnDestroy() {
    eng::Engine::SetCloseHandler({});
}

void EscapeKey::Update() {
    if (eng::Input::GetKeyDown("escape")) Apply();
}

void EscapeKey::Apply() {
    UIManger* ui = UIManger::Instance();
    BasePanel* top = ui ? ui->PeekStack() : nullptr;
    if (!top) return;
    const std::string& name = top->gameObject()->name();
    if (name == SysConst::ASSET_UI_BATTLEPANEL) {
        // Pushed without kQuitGame, unlike the start screen's case below, which passes it to make
        // the dialog ask about ending the game.
        ui->Push(SysConst::ASSET_UI_QUITPANEL);
    } else if (IsDialog(name)) {
        ui->Pop();
    } else if (name == SysConst::ASSET_UI_LEVELPANEL) {
        ui->Push(SysConst::ASSET_UI_ASSEMBLEPANEL);
    } else if (name == SysConst::ASSET_UI_ASSEMBLEPANEL) {
        // While the mask shows, the step is dropped, not queued.
        if (!GarageBusy(top)) ui->Push(SysConst::ASSET_UI_STARTPANEL);
    } else if (name == SysConst::ASSET_UI_SETTLEMENTPANEL) {
        if (auto* result = dynamic_cast<SettlementPanel*>(top)) result->Home();
    } else if (name == SysConst::ASSET_UI_STARTPANEL) {
        if (!eng::Platform::IsMobile()) ui->Push(SysConst::ASSET_UI_QUITPANEL, QuitPanel::kQuitGame);
    }
}

void EscapeKey::AskToQuit() {
    UIManger* ui = UIManger::Instance();
    BasePanel* top = ui ? ui->PeekStack() : nullptr;
    const std::string name = top ? top->gameObject()->name() : std::string();
    // The cast gives null for a missing top panel as well as for a panel of another type, so it
    // needs no guard of its own.
    auto* quit = dynamic_cast<QuitPanel*>(top);
    if (!top || name == SysConst::ASSET_UI_LOADINGPANEL || (quit && quit->AsksToQuitGame())) {
        eng::Log::Info("the window was closed; the game ends");
        eng::Engine::RequestQuit(0);
        return;
    }
    ui->Push(SysConst::ASSET_UI_QUITPANEL, QuitPanel::kQuitGame);
}
