#pragma once
#include <any>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "game/ui/ScreenOrientation.h"

namespace eng {
class CanvasGroup;
class ClickListener;
class GameObject;
class Transform;
} // namespace eng
class BasePanel;

/// The panel stack. Creates each panel once from its template (under the scene object "UICanvas"), files
/// it under its object's name for the rest of the run, and shows the open ones through a stack whose top is
/// the current panel. The shared mask panel ("MaskPanel", a child of the canvas) is kept just below the top
/// panel and dims or blocks what lies below it. The notice panel is shown outside the stack.
///
/// Lives on the start-up object; everyone reaches it through `Instance()`.
class UIManger : public eng::Component {
public:
    /// The panel stack created last, or nullptr when there is none (or it has been destroyed).
    static UIManger* Instance();

    /// Creation step: records the instance and finds the canvas, the mask panel, its canvas group and the
    /// first click listener below it.
    void Awake() override;

    /// Opens the panel `uiName` with `msg` (any value, may be empty), creating it at its first push.
    /// "NoticePanel" with a message only hands a text to the notice panel. An unknown name shows the
    /// notice "目标UI不存在!" and pushes nothing.
    void Push(const std::string& uiName, const std::any& msg = {});
    /// Pushes `iphoneX` on screens at least twice as long as wide (in `orientation`), else `normal`.
    void PushAdaptive(const std::string& normal, const std::string& iphoneX, ScreenOrientation orientation);
    /// As the two-variant push, and `ipad` on screens whose ratio is at most 1.4.
    void PushAdaptive(const std::string& normal, const std::string& iphoneX, const std::string& ipad,
                      ScreenOrientation orientation);
    /// Shows the loading panel in its self-filling mode, and pushes `uiName` with `msg` after 5 seconds of
    /// game time (a tween sequence owned by this component).
    void PushTransition(const std::string& uiName, const std::any& msg = {});
    /// Closes the top panel; `msg` goes to the uncovered panel when the popped one was `DisableUpperLevel`.
    /// Nothing on an empty stack.
    void Pop(const std::any& msg = {});
    /// Kept for the managers' common shape; the panel stack keeps its state across scene changes.
    void ResetState();

    /// The name the two-variant adaptive push chooses for a screen of `width` x `height` pixels.
    static const std::string& ChooseAdaptive(const std::string& normal, const std::string& iphoneX,
                                             ScreenOrientation orientation, int width, int height);
    /// The name the three-variant adaptive push chooses.
    static const std::string& ChooseAdaptive(const std::string& normal, const std::string& iphoneX,
                                             const std::string& ipad, ScreenOrientation orientation,
                                             int width, int height);

    /// The filed panel of that name, or nullptr.
    BasePanel* GetUI(const std::string& name) const;
    /// Whether a panel of that name has been filed.
    bool IsConUI(const std::string& name) const;
    /// Files `panel` under its object's name unless that name is filed already.
    void AddUI(BasePanel* panel);
    /// Unfiles a panel (the game never does).
    void RemoveUI(const std::string& name);
    /// Unfiles every panel (the game never does).
    void ClearUIDic();

    /// The open panels, bottom first (the last one is the top). Live panels only.
    std::vector<BasePanel*> StackPanels() const;
    /// The top panel, or nullptr on an empty stack.
    BasePanel* PeekStack() const;
    eng::GameObject* MaskPanelObject() const { return _uiMaskPanel.Live(); }

private:
    void OperatorMask(BasePanel* panel);
    void OperatorUpperLevelPush(BasePanel* panel);
    void OperatorUpperLevelPop(BasePanel* currentUI, BasePanel* upperLevelUI, const std::any& msg);
    void PushStack(BasePanel* panel);
    BasePanel* PopStack();
    void ClearStack();
    bool InStack(const BasePanel* panel) const;
    void CreatePanel(const std::string& uiName);
    void MoveMaskLast();

    eng::Handle<eng::GameObject> _uiParent;
    eng::Handle<eng::GameObject> _uiMaskPanel;
    eng::Handle<eng::CanvasGroup> _uiMaskGroup;
    eng::Handle<eng::ClickListener> _uiMaskListener;
    std::vector<eng::Handle<BasePanel>> _uiStack;
    std::unordered_map<std::string, eng::Handle<BasePanel>> _uiDic;
    eng::Handle<BasePanel> _basePanel;

    static inline eng::Handle<UIManger> _instance;
};
