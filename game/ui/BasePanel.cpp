/*
 * Gives every panel its lifecycle and its button wiring. `Awake` fetches the canvas group and then
 * runs the two virtual setup steps; after that the panel stack calls the enter, pause, resume and
 * exit hooks. The base versions show and hide through that one group without a null check, so an
 * override of `Awake` has to run the base first. The registration overloads differ only in root
 * and sound handler and end in `BindButton` or `BindAll`, which both hand over to `Bind`. The
 * navigation helpers forward to `UIManger` and do nothing without an instance.
 */
#include "game/ui/BasePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClickListener.h"
#include "game/framework/SysConst.h"
#include "game/ui/UIManger.h"
#include "game/util/TransformExtension.h"

void BasePanel::Awake() {
    _canvasGroup = GetComponent<eng::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = gameObject()->AddComponent<eng::CanvasGroup>();
    // Dispatches to the derived panel, so its settings are in place before the push that created
    // it reads them; both steps may already use the canvas group.
    InitUIData();
    RegisterMessage();
}

void BasePanel::InitUIData() {
    UIInfo.IsMaskBack = true;
    UIInfo.Effect = UIEffectType::PauseUpperLevel;
    UIInfo.Show = UIShowType::PopScreen;
    UIInfo.Mask = UIMaskType::Half;
}

void BasePanel::Show() {
    _canvasGroup->SetAlpha(1);
    _canvasGroup->SetBlocksRaycasts(true);
    _canvasGroup->SetInteractable(true);
    // The last sibling is drawn on top. The stack has put the mask last just before, so this step
    // leaves the mask directly below the panel.
    transform()->SetAsLastSibling();
}

void BasePanel::OnEnter(const std::any& /*msg*/) {
    Show();
}

void BasePanel::OnPause() {}

void BasePanel::OnResume() {
    Show();
}

void BasePanel::OnExit() {
    _canvasGroup->SetAlpha(0);
    _canvasGroup->SetBlocksRaycasts(false);
    _canvasGroup->SetInteractable(false);
}

bool BasePanel::IsShown() const {
    // All three values must agree, so a panel at opacity 0.5 counts as not shown, and so does one
    // whose creation step has not run.
    return _canvasGroup && _canvasGroup->alpha() >= 1 && _canvasGroup->blocksRaycasts() &&
           _canvasGroup->interactable();
}

void BasePanel::OnClickAudio(eng::GameObject* /*obj*/) {}

// Pops whatever panel is on top, which need not be this one; the clicked object plays no part.
void BasePanel::OnClickBack(eng::GameObject* /*obj*/) {
    if (UIManger* ui = UIManger::Instance()) ui->Pop();
}

void BasePanel::ShowUI(const std::string& UIName, const std::any& Msg) {
    if (UIManger* ui = UIManger::Instance()) ui->Push(UIName, Msg);
}

void BasePanel::ShowUIAdaptive(const std::string& UIName, const std::string& UIIphoneXName,
                               ScreenOrientation orientation) {
    if (UIManger* ui = UIManger::Instance()) ui->PushAdaptive(UIName, UIIphoneXName, orientation);
}

void BasePanel::ShowUITransition(const std::string& UIName, const std::any& /*Msg*/) {
    if (UIManger* ui = UIManger::Instance()) ui->PushTransition(UIName);
}

// Calls the virtual method at click time, so an override in the derived panel takes effect. The
// handler keeps `this`, so the panel has to outlive its buttons' listeners.
BasePanel::ClickHandler BasePanel::AudioHook() {
    return [this](eng::GameObject* obj) { OnClickAudio(obj); };
}

// Handlers are added, not replaced, so registering the same button twice runs both sets on a
// click.
void BasePanel::Bind(eng::GameObject* button, const std::string& buttonName, ClickHandler delHandle,
                     ClickHandler audioHandle) {
    eng::ClickListener* listener = eng::ClickListener::Get(button);
    listener->AddListener(std::move(delHandle));
    // The mask only closes the top panel; it makes no click sound.
    if (buttonName != SysConst::ASSET_UI_MASKPANEL_BTN) listener->AddListener(std::move(audioHandle));
}

eng::GameObject* BasePanel::BindButton(eng::Transform* root, const std::string& buttonName,
                                       ClickHandler delHandle, ClickHandler audioHandle) {
    eng::Transform* found = TransformExtension::FindRecursively(root, buttonName);
    if (!found) {
        // A content error of the panel's template; the panel still opens, without this button.
        eng::Log::Error("panel \"" + name() + "\": button \"" + buttonName + "\" not found below \"" +
                        (root ? root->gameObject()->name() : std::string("(none)")) + "\"");
        return nullptr;
    }
    Bind(found->gameObject(), buttonName, std::move(delHandle), std::move(audioHandle));
    return found->gameObject();
}

void BasePanel::BindAll(const std::string& buttonName, ClickHandler delHandle, ClickHandler audioHandle) {
    // For the mask name only the first match is bound, and a missing one is passed over without a
    // log entry.
    if (buttonName == SysConst::ASSET_UI_MASKPANEL_BTN) {
        if (eng::Transform* first = TransformExtension::FindRecursively(transform(), buttonName))
            Bind(first->gameObject(), buttonName, std::move(delHandle), std::move(audioHandle));
        return;
    }
    // Each button gets its own copy of both handlers. Moving them, as the branch above does, could
    // leave the second button with an empty handler.
    for (eng::Transform* found : TransformExtension::FindRecursivelyArray(transform(), buttonName, true))
        Bind(found->gameObject(), buttonName, delHandle, audioHandle);
}

void BasePanel::RegisterBtnEvent(const std::string& buttonName, ClickHandler delHandle) {
    BindButton(transform(), buttonName, std::move(delHandle), AudioHook());
}

eng::GameObject* BasePanel::RegisterBtnEventReturn(const std::string& buttonName, ClickHandler delHandle) {
    return BindButton(transform(), buttonName, std::move(delHandle), AudioHook());
}

void BasePanel::RegisterBtnEvent(eng::Transform* transformParent, const std::string& buttonName,
                                 ClickHandler delHandle) {
    BindButton(transformParent, buttonName, std::move(delHandle), AudioHook());
}

void BasePanel::RegisterBtnEvent(const std::string& buttonName, ClickHandler delHandle,
                                 ClickHandler audioHandle) {
    BindButton(transform(), buttonName, std::move(delHandle), std::move(audioHandle));
}

void BasePanel::RegisterBtnEvent(eng::Transform* transformParent, const std::string& buttonName,
                                 ClickHandler delHandle, ClickHandler audioHandle) {
    BindButton(transformParent, buttonName, std::move(delHandle), std::move(audioHandle));
}

void BasePanel::RegisterAllBtnEvents(const std::string& buttonName, ClickHandler delHandle) {
    BindAll(buttonName, std::move(delHandle), AudioHook());
}

void BasePanel::RegisterAllBtnEvents(const std::string& buttonName, ClickHandler delHandle,
                                     ClickHandler audioHandle) {
    BindAll(buttonName, std::move(delHandle), std::move(audioHandle));
}
