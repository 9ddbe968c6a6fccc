#pragma once
#include <any>
#include <optional>
#include <string>

#include "game/framework/MessageHandler.h"
#include "game/ui/BasePanel.h"

/// The level selection, opened by the assembly screen at its hand-over. Every one of the four levels can be
/// chosen at any time: a choice offers an interstitial, sends "开始关卡" with the level's number, loads the
/// level's scene through the loading screen and then opens the driving HUD (`LevelLauncher`). Full screen;
/// opening it closes every other panel. Each card shows the level's progress: its best stars lit and a
/// mark once it is won. No level is locked.
///
/// Template "LevelPanel": four buttons "LevelSelectBtn", each below an element named after its level
/// ("Level00" to "Level03"); below each level element the lit stars "Star1", "Star2", "Star3" (shown only
/// when earned, over empty ones that always show) and "WonMark". "TitleZh" and "TitleEn", when present,
/// are the screen's title in each language, authored hidden; the one of the game's language is shown.
class LevelPanel : public BasePanel {
public:
    /// Base creation step, then binds every "LevelSelectBtn" (hidden ones included) to `SelectLevel`
    /// followed by the sound "Battle_SelectLevel".
    void Awake() override;
    void InitUIData() override;
    /// One handler on "MVC_LevelPanel"; no key the game sends changes this screen.
    void RegisterMessage() override;
    /// Takes its handler off the message bus, which outlives it.
    void OnDestroy() override;
    /// The base enter, then every card shows its level's progress.
    void OnEnter(const std::any& msg) override;

    /// The click handler of every level button; `button` is the clicked element, its parent names the level.
    void SelectLevel(eng::GameObject* button);

    /// The scene of a level element's name ("Level00" → "FirstBattleScene"), absent for any other name.
    static std::optional<std::string> SceneForLevel(const std::string& parentName);

private:
    void OnMessage(const MessageData& data);
    /// Lights each card's best stars and its won mark from the level table.
    void ShowProgress();

    MessageHandler _handler;
};
