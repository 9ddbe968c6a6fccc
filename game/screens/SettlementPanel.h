#pragma once
#include <any>
#include <string>

#include "game/ui/BasePanel.h"

namespace eng {
class ArmatureComponent;
class GameObject;
} // namespace eng

/// The result screen of a run, opened by the driving HUD with a bool: true for victory, false for defeat.
/// It shows that result's background, plays its sound and its animation once (the Chinese or the English
/// clip by the game's language) and sends "过关成功" or "过关失败" with the level's number. The back button
/// shows an interstitial and then returns to the assembly screen by way of the start scene. Pop-up over the
/// HUD with the half mask; the HUD stays paused below it.
///
/// Template "SettlementPanel": the backgrounds "VectoryBackGround" and "DefaultBackGround", the armature
/// players "VectoryArmature" and "DefaultArmature" (clips "zhongwen_chengg", "yingwen_chengg",
/// "zhongwen_shibai", "yingwen_shibai"), and "BackBtn".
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

    /// Base creation step, then binds "BackBtn" (interstitial, then `Back`) and finds the backgrounds and
    /// the armature players.
    void Awake() override;
    void InitUIData() override;
    /// Registers nothing.
    void RegisterMessage() override {}
    /// Hides both backgrounds, then shows the result of `msg` (a bool); no message leaves the screen empty.
    void OnEnter(const std::any& msg) override;

    /// Loads "StartScene" through the loading screen and then opens "AssemblePanel".
    void Back();

private:
    eng::GameObject* _vecBackGround = nullptr;
    eng::GameObject* _defBackGround = nullptr;
    eng::ArmatureComponent* _vecArm = nullptr;
    eng::ArmatureComponent* _defArm = nullptr;
};
