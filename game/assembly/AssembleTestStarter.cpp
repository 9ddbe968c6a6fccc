/*
 * Loads the catalogue before pushing the panel, because the panel's rows read their items from it
 * when they start; without a panel stack it only logs an error.
 */
#include "game/assembly/AssembleTestStarter.h"

#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "game/data/KnapsackManager.h"
#include "game/framework/SysConst.h"
#include "game/ui/UIManger.h"

DG_REGISTER_COMPONENT(AssembleTestStarter);

void AssembleTestStarter::Start() {
    KnapsackManager::Instance().LoadingKnapsackDataInfo();
    if (UIManger* ui = UIManger::Instance())
        ui->Push(SysConst::ASSET_UI_ASSEMBLEPANEL);
    else
        eng::Log::Error("AssembleTestStarter: no panel stack in the scene");
}
