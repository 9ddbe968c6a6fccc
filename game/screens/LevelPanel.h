#pragma once
#include <optional>
#include <string>

#include "game/framework/MessageHandler.h"
#include "game/ui/BasePanel.h"

/// The level selection, opened by the assembly screen at its hand-over. Every one of the four levels can be
/// chosen at any time: a choice offers an interstitial, sends "开始关卡" with the level's number, loads the
/// level's scene through the loading screen and then opens the driving HUD. Full screen; opening it
/// closes every other panel.
///
/// Template "LevelPanel": four buttons "LevelSelectBtn", each below an element named after its level
/// ("Level00" to "Level03"). "TitleZh" and "TitleEn", when present, are the screen's title in each
/// language, authored hidden; the one of the game's language is shown.
class LevelPanel : public BasePanel {
public:
    /// Base creation step, then binds every "LevelSelectBtn" (hidden ones included) to `SelectLevel`
    /// followed by the sound "Battle_SelectLevel".
    void Awake() override;
    void InitUIData() override;
    /// One handler on "MVC_LevelPanel"; no key the game sends changes this screen.
    void RegisterMessage() override;

    /// The click handler of every level button; `button` is the clicked element, its parent names the level.
    void SelectLevel(eng::GameObject* button);

    /// The scene of a level element's name ("Level00" → "FirstBattleScene"), absent for any other name.
    static std::optional<std::string> SceneForLevel(const std::string& parentName);

private:
    void OnMessage(const MessageData& data);

    MessageHandler _handler;
};
