/*
 * Turns a press on a level sprite into a change to the assembly screen, after a UI raycast and a
 * check for the panel stack.
 */
#include "game/level/SpriteClickEvent.h"

#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/framework/SysConst.h"
#include "game/ui/UIManger.h"

DG_REGISTER_COMPONENT(SpriteClickEvent);

bool SpriteClickEvent::IsPointerOverUIObject() {
    eng::EventSystem::RaycastAll(eng::Input::mousePosition(), _results);
    return !_results.empty();
}

void SpriteClickEvent::OnMouseDown() {
    // Without this check a press on a button drawn over the sprite would also open the assembly
    // screen.
    if (IsPointerOverUIObject()) return;
    UIManger* ui = UIManger::Instance();
    if (!ui) {
        eng::Log::Error("SpriteClickEvent \"" + name() + "\": no panel stack to open the assembly screen");
        return;
    }
    ui->PushTransition(SysConst::ASSET_UI_ASSEMBLEPANEL);
}
