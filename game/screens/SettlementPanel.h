#pragma once
#include <any>
#include <array>
#include <string>

#include "engine/core/Routine.h"
#include "game/ui/BasePanel.h"

namespace eng {
class ArmatureComponent;
class GameObject;
} // namespace eng

/// The result screen of a run, opened by the driving HUD with a bool: true for victory, false for defeat.
/// It shows that result's background, plays its sound and its animation once (the Chinese or the English
/// clip by the game's language) and sends "过关成功" or "过关失败" with the level's number. A victory then
/// lights the stars the run earned (`StarRule`, recorded by the HUD in the level store) one after another,
/// each with "Battle_Star". Pop-up over the HUD with the half mask; the HUD stays paused below it.
///
/// Ways on: the back button ("BackBtn") shows an interstitial and then returns to the assembly screen by
/// way of the start scene; "RetryBtn" starts the same level again with the same vehicle, and, after a
/// victory only, "NextBtn" the next one (after the last level it shows the level selection instead). The
/// level starts as a choice on the level selection does (`LevelLauncher`), interstitial offer included.
/// The first tap on a way on wins; the others are ignored until the screen opens again.
///
/// Template "SettlementPanel": the backgrounds "VectoryBackGround" and "DefaultBackGround", the armature
/// players "VectoryArmature" and "DefaultArmature" (clips "zhongwen_chengg", "yingwen_chengg",
/// "zhongwen_shibai", "yingwen_shibai"), the lit stars "ResultStars/Star1" to "Star3" below the victory
/// background, "BackBtn", "RetryBtn" and "NextBtn".
class SettlementPanel : public BasePanel {
public:
    /// One result: its background, sound, armature clip and analytics event.
    struct Result {
        bool victory;
        const char* background;
        const char* sound;
        const char* clip;
        std::string event;
    };
    /// The result row for `victory`, the language and the level index (0-3) that level selection stored.
    static Result ResultFor(bool victory, bool chinese, int levelIndex);

    /// Seconds after the screen opens at which the first star lights, and between two stars.
    static constexpr float kFirstStarDelay = 1.2f;
    static constexpr float kStarInterval = 0.35f;
    /// Distance between the centres of two neighbouring buttons of the row.
    static constexpr float kButtonSpacing = 440.0f;

    /// Base creation step, then binds the three buttons and finds the backgrounds, the armature players
    /// and the stars.
    void Awake() override;
    void InitUIData() override;
    /// Registers nothing.
    void RegisterMessage() override {}
    /// Hides both backgrounds, then shows the result of `msg` (a bool); no message leaves the screen empty.
    void OnEnter(const std::any& msg) override;

    /// The back button: an interstitial, then `Back`.
    void Home();
    /// Loads "StartScene" through the loading screen and then opens "AssemblePanel".
    void Back();
    /// The same level again.
    void Retry();
    /// The next level, or the level selection after the last one.
    void Next();
    /// The stars lit so far.
    int LitStars() const;

private:
    /// Lights `stars` stars one after another.
    eng::Routine LightStars(int stars);
    /// Lays the shown buttons out as one centred row.
    void PlaceButtons(bool victory);
    /// False (and nothing happens) once a way on has been taken since the screen opened; logs `way`.
    bool Leave(const char* way);

    eng::GameObject* _vecBackGround = nullptr;
    eng::GameObject* _defBackGround = nullptr;
    eng::ArmatureComponent* _vecArm = nullptr;
    eng::ArmatureComponent* _defArm = nullptr;
    eng::GameObject* _homeBtn = nullptr;
    eng::GameObject* _retryBtn = nullptr;
    eng::GameObject* _nextBtn = nullptr;
    std::array<eng::GameObject*, 3> _stars{};
    eng::RoutineId _starRoutine{};
    bool _leaving = false;
};
