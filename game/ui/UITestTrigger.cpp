/*
 * Registers three text-taking operations by name and forwards each to the notice helper, the panel
 * stack or the scene loader. The two that go through `Instance()` do nothing when it is null.
 */
#include "game/ui/UITestTrigger.h"

#include "engine/core/RegisterComponent.h"
#include "game/framework/SceneLoadManager.h"
#include "game/ui/NoticeHelper.h"
#include "game/ui/UIManger.h"

DG_REGISTER_COMPONENT(UITestTrigger);

void UITestTrigger::Operations(eng::OperationTable<UITestTrigger>& ops) {
    ops.Add("SendNotice", &UITestTrigger::SendNotice);
    ops.Add("PushTransition", &UITestTrigger::PushTransition);
    ops.Add("LoadSceneAsync", &UITestTrigger::LoadSceneAsync);
}

void UITestTrigger::SendNotice(const std::string& notice) {
    NoticeHelper::SendNotice(notice);
}

void UITestTrigger::PushTransition(const std::string& uiName) {
    // No message is passed, so the delayed push receives an empty `std::any`.
    if (UIManger* ui = UIManger::Instance()) ui->PushTransition(uiName);
}

void UITestTrigger::LoadSceneAsync(const std::string& sceneName) {
    if (SceneLoadManager* loader = SceneLoadManager::Instance()) loader->LoadSceneAsync(sceneName);
}
