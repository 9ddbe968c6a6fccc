#pragma once
#include <cstdint>
#include <optional>
#include <string>

/// Starts a level the one way the game does it, from the level selection and from the result screen
/// alike: an interstitial is offered (the choice goes on at once either way), "开始关卡" with the level's
/// number is sent, the level becomes the current one (`AdManager::currLevel` for the result screen's event,
/// `Model_LevelDataProxy::CurrentLevelIndex` for its stars), its scene loads through the loading screen
/// and the driving HUD opens on it. The vehicle is the current one.
class LevelLauncher {
public:
    /// The levels, numbered from 0: "Level00" to "Level03".
    static constexpr int32_t kLevelCount = 4;

    /// Starts the level named `levelName` ("Level02"). The level number is its last character; a name not
    /// ending in a digit stops after the interstitial, one that is no level after the event (both logged).
    /// True when the scene load started.
    static bool Launch(const std::string& levelName);
    /// The name of level `index` ("Level02" for 2).
    static std::string LevelName(int32_t index);
    /// The scene of a level name ("Level00" → "FirstBattleScene"), absent for any other name.
    static std::optional<std::string> SceneForLevel(const std::string& levelName);
    /// Opens the driving HUD over a level scene that has just loaded (the last step of Launch; it closes
    /// every other panel).
    static void OpenLevelScreen();
    /// Leaves a level for the start scene and, once it has loaded, opens `panelName` there.
    static void ReturnTo(const std::string& panelName);
};
