#pragma once
#include <any>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/framework/MessageData.h"
#include "game/ui/Model_UIDataModel.h"
#include "game/ui/ScreenOrientation.h"

namespace eng {
class CanvasGroup;
class GameObject;
class Transform;
} // namespace eng

/// The base of every screen and dialog. A panel is created once from its template by the panel stack
/// (`UIManger`), shown and hidden through the canvas group on its own object (the object stays active, so
/// its components keep running while hidden) and never destroyed.
///
/// Writing a panel:
///
///     class LevelPanel : public BasePanel {
///     public:
///         void Awake() override;                      // creation step: call BasePanel::Awake() first
///         void InitUIData() override;                 // display settings
///         void OnEnter(const std::any& msg) override; // call BasePanel::OnEnter(msg) first
///         void RegisterMessage() override;            // bus handlers (may be empty)
///     };
///     DG_REGISTER_COMPONENT(LevelPanel);              // in LevelPanel.cpp; the template names the type
///
///     void LevelPanel::Awake() {
///         BasePanel::Awake(); // canvas group, InitUIData, RegisterMessage
///         RegisterBtnEvent("BackBtn", [this](eng::GameObject* btn) { OnClickBack(btn); });
///         RegisterAllBtnEvents("LevelBtn", [this](eng::GameObject* btn) { OnLevelClick(btn); });
///     }
///     void LevelPanel::InitUIData() {
///         UIInfo.IsMaskBack = false;
///         UIInfo.Show = UIShowType::FullScreen;
///         UIInfo.Mask = UIMaskType::NoEffect;
///         UIInfo.Effect = UIEffectType::DisableOthers;
///     }
///
/// The creation step runs inside the push that first needs the panel, before its first `OnEnter`.
/// `OnExit` overrides call the base first too; `OnPause`/`OnResume` may be overridden freely.
/// Button registration finds buttons by name below a root (depth-first, the root first, inactive objects
/// included), takes or adds their click listener and appends the click handler and then the click-sound
/// handler (none for "MaskBtn"). Handlers receive the clicked object. Every name a panel registers with a
/// single-button operation must exist in its template: a missing one is logged as a content error.
class BasePanel : public eng::Component {
public:
    using ClickHandler = std::function<void(eng::GameObject*)>;

    /// The display settings, set by `InitUIData`.
    Model_UIDataModel UIInfo;
    /// The panel's own message record for its sends (key and value start absent).
    MessageData MsgData;

    /// Creation step: takes the canvas group on the panel's object (adding one), then `InitUIData()`, then
    /// `RegisterMessage()`.
    void Awake() override;
    /// Display settings; the base sets IsMaskBack true, PopScreen, Half, PauseUpperLevel.
    virtual void InitUIData();
    /// Shows the panel (opacity 1, blocks and receives input) and draws it above its siblings. `msg` (any
    /// value, may be empty) is for overriding panels.
    virtual void OnEnter(const std::any& msg);
    /// Called when a `PauseUpperLevel` panel covers this one; the base does nothing (it stays visible).
    virtual void OnPause();
    /// Called when the covering panel is popped; same effect as the base `OnEnter`.
    virtual void OnResume();
    /// Hides the panel: opacity 0, neither blocks nor receives input.
    virtual void OnExit();
    /// Registers the panel's bus handlers (MsgCenter). Every panel provides it, possibly empty.
    virtual void RegisterMessage() = 0;
    /// The click-sound hook added to every registered button except "MaskBtn"; the base does nothing.
    virtual void OnClickAudio(eng::GameObject* obj);
    /// Goes back: pops the top panel of the stack.
    virtual void OnClickBack(eng::GameObject* obj);

    /// `UIManger::Push(UIName, Msg)`.
    void ShowUI(const std::string& UIName, const std::any& Msg = {});
    /// `UIManger::PushAdaptive(UIName, UIIphoneXName, orientation)`.
    void ShowUIAdaptive(const std::string& UIName, const std::string& UIIphoneXName,
                        ScreenOrientation orientation);
    /// `UIManger::PushTransition(UIName)` with no message; `Msg` is not passed on.
    void ShowUITransition(const std::string& UIName, const std::any& Msg = {});

    /// Binds `delHandle` and `OnClickAudio` to the first object named `buttonName` below the panel.
    void RegisterBtnEvent(const std::string& buttonName, ClickHandler delHandle);
    /// As `RegisterBtnEvent`, answering the button's object (nullptr when it is missing).
    eng::GameObject* RegisterBtnEventReturn(const std::string& buttonName, ClickHandler delHandle);
    /// Binds `delHandle` and `OnClickAudio` to the first object named `buttonName` below `transformParent`.
    void RegisterBtnEvent(eng::Transform* transformParent, const std::string& buttonName,
                          ClickHandler delHandle);
    /// Binds `delHandle` and `audioHandle` to the first object named `buttonName` below the panel.
    void RegisterBtnEvent(const std::string& buttonName, ClickHandler delHandle, ClickHandler audioHandle);
    /// Binds `delHandle` and `audioHandle` to the first object named `buttonName` below `transformParent`.
    void RegisterBtnEvent(eng::Transform* transformParent, const std::string& buttonName,
                          ClickHandler delHandle, ClickHandler audioHandle);
    /// Binds `delHandle` and `OnClickAudio` to every object named `buttonName` below the panel, inactive
    /// ones included; nothing when there is none.
    void RegisterAllBtnEvents(const std::string& buttonName, ClickHandler delHandle);
    /// Binds `delHandle` and `audioHandle` to every object named `buttonName` below the panel.
    void RegisterAllBtnEvents(const std::string& buttonName, ClickHandler delHandle,
                              ClickHandler audioHandle);

    /// The group the panel is shown and hidden through (set by the creation step).
    eng::CanvasGroup* canvasGroup() const { return _canvasGroup; }
    /// Visible and usable: opacity 1, blocking and receiving input.
    bool IsShown() const;

protected:
    eng::CanvasGroup* _canvasGroup = nullptr;

private:
    void Show();
    eng::GameObject* BindButton(eng::Transform* root, const std::string& buttonName, ClickHandler delHandle,
                                ClickHandler audioHandle);
    void BindAll(const std::string& buttonName, ClickHandler delHandle, ClickHandler audioHandle);
    void Bind(eng::GameObject* button, const std::string& buttonName, ClickHandler delHandle,
              ClickHandler audioHandle);
    ClickHandler AudioHook();
};
