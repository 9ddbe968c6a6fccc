#pragma once
#include <any>
#include <string>

#include "engine/core/Routine.h"
#include "game/ui/BasePanel.h"

namespace eng {
class ArmatureComponent;
class Fields;
} // namespace eng

/// The first screen: the opening title animation in the game's language, a start button revealed after
/// two seconds, and — outside Android — the block that promotes other games, shown or hidden by the
/// remote ad setting. The start button goes through the five-second loading transition to the assembly
/// screen. Pushing it hides every other panel and leaves it alone on the stack; the mask stays invisible.
///
/// Template "StartPanel": "StartArmature" (the title player with the clips below), "StartBtn", and the
/// promotion block named by the field `recommend`.
class StartPanel : public BasePanel {
public:
    /// The opening clips: played once, then looped without end.
    static inline const std::string kChIntro = "zwenkaichang_";
    static inline const std::string kChLoop = "zwenkaichang_huad_";
    static inline const std::string kEnIntro = "yingwenkaichang";
    static inline const std::string kEnLoop = "yingwenkaichang_huad";
    /// Game time after which the start button is shown.
    static constexpr float kStartBtnDelay = 2.0f;

    /// The cross-promotion block; assigned in the panel template, never by code.
    eng::GameObject* recommend = nullptr;

    void Reflect(eng::Fields& f);

    /// Base creation step, then finds the title player, binds and hides "StartBtn", and schedules
    /// `ActivationStartBtn` for 2 seconds of game time later.
    void Awake() override;
    /// First frame: the opening animation of the game's language; on Android the promotion block is
    /// hidden, elsewhere it is shown and the remote ad setting is asked for.
    void Start() override;
    /// Pop-up over a mask that neither shows nor blocks; closes every other panel.
    void InitUIData() override;
    /// The start screen listens to nothing.
    void RegisterMessage() override;
    /// The base enter; coming back to the screen (a step back from the garage) plays the title's loop
    /// again, which the start button stopped.
    void OnEnter(const std::any& msg) override;

    /// Shows the start button.
    void ActivationStartBtn();
    /// Plays "zwenkaichang_" once, then "zwenkaichang_huad_" without end.
    void ChStartAniPlay();
    /// Plays "yingwenkaichang" once, then "yingwenkaichang_huad" without end.
    void EnStartAniPlay();

    eng::ArmatureComponent* SelfArm() const { return _selfArm; }
    eng::GameObject* StartBtn() const { return _startBtn; }

private:
    void PlayOpening(const std::string& intro, const std::string& loop);
    void OnStartClick(eng::GameObject* btn);
    /// The remote ad-setting request (RemoteAdConfig): shows or hides `recommend` and sets the ad front's
    /// `showRecommend` to the same outcome; an unusable reply changes neither.
    eng::Routine GetAdNum();

    eng::ArmatureComponent* _selfArm = nullptr; // a part of this panel: lives as long as we do
    eng::GameObject* _startBtn = nullptr;
    bool _left = false; // the start button was used since the screen last opened
};
