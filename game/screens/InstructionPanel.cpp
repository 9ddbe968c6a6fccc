/*
 * Pages through help by sliding one strip while the game's time is stopped. The buttons change
 * _index within its bounds and SlideToPage moves the strip to that page's x; entering puts the
 * strip at the first page without a tween, and leaving starts time again.
 */
#include "game/screens/InstructionPanel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/util/TransformExtension.h"

DG_REGISTER_COMPONENT(InstructionPanel);

void InstructionPanel::Awake() {
    BasePanel::Awake();
    RegisterBtnEvent("LeftBtn", [this](eng::GameObject* obj) { OnClickLeft(obj); });
    RegisterBtnEvent("RightBtn", [this](eng::GameObject* obj) { OnClickRight(obj); });
    RegisterBtnEvent("BackBtn", [this](eng::GameObject* obj) { OnClickBack(obj); });
    eng::Transform* content = TransformExtension::FindRecursively(transform(), "Content");
    if (!content) eng::Log::Error("InstructionPanel: the template has no \"Content\"; pages do not turn");
    _content = content ? content->gameObject() : nullptr;
}

void InstructionPanel::RegisterMessage() {}

void InstructionPanel::OnEnter(const std::any& msg) {
    BasePanel::OnEnter(msg);
    eng::Time::SetTimeScale(0);
    // The help always starts at its first page, however it was left.
    _index = 0;
    // A turn still running from before the panel closed would go on pulling the strip away from
    // the first page.
    _slide.Kill();
    if (_content) _content->transform()->SetLocalPosition({kPagePositions[0], 0, 0});
}

void InstructionPanel::OnExit() {
    BasePanel::OnExit();
    eng::Time::SetTimeScale(1);
}

void InstructionPanel::OnClickLeft(eng::GameObject*) {
    _index = std::max(_index - 1, 0);
    SlideToPage();
}

void InstructionPanel::OnClickRight(eng::GameObject*) {
    // From index 2 this goes to 3, at x -3052; on the last page, index 5, it stays at 5.
    _index = std::min(_index + 1, static_cast<int32_t>(kPagePositions.size()) - 1);
    SlideToPage();
}

void InstructionPanel::SlideToPage() {
    if (!_content) return;
    // A turn during a slide takes over from where the strip is; two tweens must not pull at it.
    _slide.Kill();
    // SetUpdate(true) puts the slide on real time; with the time scale at 0 it would otherwise not
    // move.
    _slide = eng::Tweens::LocalMove(_content->transform(),
                                    {kPagePositions[static_cast<size_t>(_index)], 0, 0}, kTurnDuration)
                 .SetUpdate(true);
}
