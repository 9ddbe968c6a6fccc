/*
 * Opens and closes panels by name. `Push` finds the panel in `_uiDic` or creates it from its
 * template, then sets the mask, treats the covered panel as the new one's settings ask, stacks the
 * new panel and enters it; `Pop` undoes this for the top panel. `_uiDic` knows panels whether
 * shown or hidden, while `_uiStack` holds only the open ones in order. Both keep handles, read
 * through `Live()`, so a destroyed panel reads as null. Notices use the dictionary but never the
 * stack.
 */
#include "game/ui/UIManger.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClickListener.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/SysConst.h"
#include "game/ui/BasePanel.h"
#include "game/ui/NoticeHelper.h"

DG_REGISTER_COMPONENT(UIManger);

namespace {
// The message that puts the loading panel into its self-filling mode.
const std::string kTransitionMessage = "UseUnRealValue";
constexpr float kTransitionSeconds = 5.0f;

// Divides as floats, since whole numbers would cut 1920 / 1080 down to 1.
float ScreenRatio(ScreenOrientation orientation, int width, int height) {
    float w = static_cast<float>(width), h = static_cast<float>(height);
    return orientation == ScreenOrientation::Landscape ? w / h : h / w;
}
} // namespace

UIManger* UIManger::Instance() {
    return _instance.Live();
}

void UIManger::Awake() {
    _instance = this;
    // The scene may still be activating around us: look at inactive objects too.
    eng::GameObject* canvas = eng::World::Find(SysConst::ASSET_UI_PARENTCANVAS, false);
    eng::GameObject* mask = eng::World::Find(SysConst::ASSET_UI_MASKPANEL, false);
    if (!canvas) eng::Log::Error("UIManger: no scene object \"UICanvas\"; panels cannot be created");
    if (!mask) eng::Log::Error("UIManger: no scene object \"MaskPanel\"; panels open without a mask");
    _uiParent = canvas;
    _uiMaskPanel = mask;
    if (mask) {
        _uiMaskGroup = mask->GetComponent<eng::CanvasGroup>();
        if (!_uiMaskGroup) _uiMaskGroup = mask->AddComponent<eng::CanvasGroup>();
        _uiMaskListener = mask->GetComponentInChildren<eng::ClickListener>(true);
        if (!_uiMaskListener) eng::Log::Error("UIManger: \"MaskPanel\" has no click listener below it");
    }
}

// `AddUI` files the panel under its object's name while `Push` looks it up by `uiName`, so the
// copy's root must carry exactly that name or the push finds no panel.
void UIManger::CreatePanel(const std::string& uiName) {
    eng::GameObject* parent = _uiParent.Live();
    eng::GameObject* copy = ResourceManager::LoadUIAsset(uiName, parent ? parent->transform() : nullptr);
    if (!copy) return; // the loader has logged the missing template
    BasePanel* panel = copy->GetComponent<BasePanel>();
    if (!panel) {
        eng::Log::Error("UIManger: template \"" + uiName + "\" has no panel component on its root");
        return;
    }
    AddUI(panel);
}

void UIManger::Push(const std::string& uiName, const std::any& msg) {
    if (!IsConUI(uiName)) CreatePanel(uiName);
    BasePanel* panel = GetUI(uiName);
    const bool notice = uiName == SysConst::ASSET_UI_NOTICEPANEL;
    // A missing notice panel cannot show its own absence; asking it to would recurse without end.
    if (!panel && !notice) NoticeHelper::SendNotice("目标UI不存在!");
    // A notice with a message goes straight to its panel and leaves mask, stack and `_basePanel`
    // alone, so it can appear over a pop-up without disturbing it. A message that is not a string
    // only shows the panel.
    if (notice && msg.has_value()) {
        if (!panel) return;
        if (const std::string* text = std::any_cast<std::string>(&msg))
            panel->OnEnter(*text);
        else
            panel->OnEnter(std::any{});
        return;
    }
    _basePanel = panel;
    if (!panel) {
        eng::Log::Error("UI组件为空");
        return;
    }
    if (!notice) {
        // The order matters: the mask goes last among the siblings, then `OnEnter` raises the
        // panel over it. The covered panel is dealt with before the new one joins, while it is
        // still the top of the stack.
        MoveMaskLast();
        OperatorMask(panel);
        OperatorUpperLevelPush(panel);
        PushStack(panel);
    }
    panel->OnEnter(msg);
}

// Answers one of its own arguments by reference, so they must outlive the result. In landscape,
// 2400 x 1080 gives 2.22 and picks `iphoneX`; 1920 x 1080 gives 1.78 and picks `normal`.
const std::string& UIManger::ChooseAdaptive(const std::string& normal, const std::string& iphoneX,
                                            ScreenOrientation orientation, int width, int height) {
    return ScreenRatio(orientation, width, height) >= 2.0f ? iphoneX : normal;
}

const std::string& UIManger::ChooseAdaptive(const std::string& normal, const std::string& iphoneX,
                                            const std::string& ipad, ScreenOrientation orientation, int width,
                                            int height) {
    float r = ScreenRatio(orientation, width, height);
    // The limit itself counts as `ipad`; 2048 x 1536 in landscape gives 1.33.
    if (static_cast<double>(r) <= 1.4) return ipad;
    if (r >= 2.0f) return iphoneX;
    return normal;
}

void UIManger::PushAdaptive(const std::string& normal, const std::string& iphoneX,
                            ScreenOrientation orientation) {
    Push(ChooseAdaptive(normal, iphoneX, orientation, eng::Platform::ScreenWidth(),
                        eng::Platform::ScreenHeight()));
}

void UIManger::PushAdaptive(const std::string& normal, const std::string& iphoneX, const std::string& ipad,
                            ScreenOrientation orientation) {
    Push(ChooseAdaptive(normal, iphoneX, ipad, orientation, eng::Platform::ScreenWidth(),
                        eng::Platform::ScreenHeight()));
}

void UIManger::PushTransition(const std::string& uiName, const std::any& msg) {
    // The second callback runs five seconds after the first, long after this call has returned, so
    // name and message are captured by value.
    eng::Sequence::Create()
        .SetLink(this)
        .AppendCallback([this] { Push(SysConst::ASSET_UI_LOADINGPANEL, kTransitionMessage); })
        .AppendInterval(kTransitionSeconds)
        .AppendCallback([this, uiName, msg] { Push(uiName, msg); });
}

// A pop does not bring back a panel that a `DisableUpperLevel` push covered: with A and B stacked,
// pushing C takes B off and leaves A and C, so popping C re-enters A.
void UIManger::Pop(const std::any& msg) {
    BasePanel* current = PopStack();
    if (!current) return;
    current->OnExit();
    BasePanel* upper = PeekStack();
    eng::GameObject* mask = _uiMaskPanel.Live();
    if (!upper) {
        // No open panel is left for the mask to stand behind, so it goes below all its siblings.
        if (mask) mask->transform()->SetAsFirstSibling();
        return;
    }
    MoveMaskLast();
    OperatorMask(upper);
    OperatorUpperLevelPop(current, upper, msg);
}

void UIManger::ResetState() {}

void UIManger::MoveMaskLast() {
    if (eng::GameObject* mask = _uiMaskPanel.Live()) mask->transform()->SetAsLastSibling();
}

void UIManger::OperatorMask(BasePanel* panel) {
    if (eng::CanvasGroup* group = _uiMaskGroup.Live()) {
        const UIMaskType type = panel->UIInfo.Mask;
        group->SetAlpha(type == UIMaskType::Half ? 0.7f : 0.0f);
        const bool blocks = type != UIMaskType::NoEffect;
        group->SetBlocksRaycasts(blocks);
        group->SetInteractable(blocks);
    }
    // With the listener off, a blocking mask still keeps clicks from the panels below but closes
    // nothing.
    if (eng::ClickListener* listener = _uiMaskListener.Live())
        listener->SetEnabled(panel->UIInfo.Show == UIShowType::PopScreen && panel->UIInfo.IsMaskBack);
}

void UIManger::OperatorUpperLevelPush(BasePanel* panel) {
    BasePanel* top = PeekStack();
    if (!top) return;
    switch (panel->UIInfo.Effect) {
    case UIEffectType::DisableUpperLevel:
        PopStack();
        top->OnExit();
        break;
    case UIEffectType::PauseUpperLevel:
        top->OnPause();
        break;
    case UIEffectType::DisableOthers:
        // Goes through every known panel, not just the stacked ones, so `OnExit` can reach a panel
        // that is already hidden, and overrides must bear that. They must not remove entries from
        // `_uiDic` during this loop.
        for (auto& [name, handle] : _uiDic)
            if (BasePanel* other = handle.Live(); other && name != panel->gameObject()->name())
                other->OnExit();
        ClearStack();
        break;
    }
}

void UIManger::OperatorUpperLevelPop(BasePanel* currentUI, BasePanel* upperLevelUI, const std::any& msg) {
    switch (currentUI->UIInfo.Effect) {
    case UIEffectType::PauseUpperLevel:
        // A paused panel was never closed, so `msg` is not handed to it.
        upperLevelUI->OnResume();
        break;
    case UIEffectType::DisableUpperLevel:
        upperLevelUI->OnEnter(msg);
        break;
    // The push emptied the stack, so there is no covered panel to bring back.
    case UIEffectType::DisableOthers:
        break;
    }
}

BasePanel* UIManger::GetUI(const std::string& name) const {
    auto it = _uiDic.find(name);
    return it == _uiDic.end() ? nullptr : it->second.Live();
}

bool UIManger::IsConUI(const std::string& name) const {
    return GetUI(name) != nullptr;
}

void UIManger::AddUI(BasePanel* panel) {
    if (!panel) return;
    const std::string& name = panel->gameObject()->name();
    // A living panel keeps its name; only a missing or dead entry is filled.
    if (!IsConUI(name)) _uiDic[name] = panel;
}

// Drops the entry only: the panel object and its place in the stack remain, and the next push of
// the name creates another copy.
void UIManger::RemoveUI(const std::string& name) {
    _uiDic.erase(name);
}

void UIManger::ClearUIDic() {
    _uiDic.clear();
}

bool UIManger::InStack(const BasePanel* panel) const {
    return std::any_of(_uiStack.begin(), _uiStack.end(),
                       [panel](const eng::Handle<BasePanel>& h) { return h.Live() == panel; });
}

void UIManger::PushStack(BasePanel* panel) {
    // A panel already stacked keeps its place, so one pop removes it.
    if (!InStack(panel)) _uiStack.emplace_back(panel);
}

BasePanel* UIManger::PopStack() {
    // A panel destroyed behind the stack's back (a content error) is skipped, never returned.
    while (!_uiStack.empty()) {
        BasePanel* top = _uiStack.back().Live();
        _uiStack.pop_back();
        if (top) return top;
    }
    return nullptr;
}

// Dead entries are passed over but stay in the list, unlike in `PopStack`, which discards them.
BasePanel* UIManger::PeekStack() const {
    for (auto it = _uiStack.rbegin(); it != _uiStack.rend(); ++it)
        if (BasePanel* p = it->Live()) return p;
    return nullptr;
}

void UIManger::ClearStack() {
    _uiStack.clear();
}

// Bottom panel first, top panel last.
std::vector<BasePanel*> UIManger::StackPanels() const {
    std::vector<BasePanel*> panels;
    for (const auto& h : _uiStack)
        if (BasePanel* p = h.Live()) panels.push_back(p);
    return panels;
}
