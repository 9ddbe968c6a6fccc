/*
 * Turns a level name into a running level. Launch takes the index from the name, writes it to the
 * ad manager and the level data, then gives the matching scene to the loader, whose callback
 * pushes the battle panel. ReturnTo takes the opposite way: it loads the start scene and pushes
 * the requested panel from the same kind of callback.
 */
#include "game/screens/LevelLauncher.h"

#include <any>
#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/data/Model_LevelDataProxy.h"
#include "game/framework/SceneLoadManager.h"
#include "game/framework/SysConst.h"
#include "game/services/AdManager.h"
#include "game/ui/UIManger.h"

namespace {
const std::string kStartLevelEvent = "开始关卡";
// The array is sized by kLevelCount, so the constant and the rows must change together: a missing
// row would leave null names for SceneForLevel to compare.
const std::array<std::pair<const char*, const char*>, LevelLauncher::kLevelCount> kLevelScenes{{
    {"Level00", "FirstBattleScene"},
    {"Level01", "SecondBattleScene"},
    {"Level02", "ThirdBattleScene"},
    {"Level03", "FourthBattleScene"},
}};
} // namespace

std::string LevelLauncher::LevelName(int32_t index) {
    std::string digits = std::to_string(index);
    // Pads to two digits: 2 becomes "02" and gives "Level02", while 10 stays as it is.
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return "Level" + digits;
}

std::optional<std::string> LevelLauncher::SceneForLevel(const std::string& levelName) {
    for (const auto& [level, scene] : kLevelScenes)
        if (levelName == level) return std::string(scene);
    return std::nullopt;
}

bool LevelLauncher::Launch(const std::string& levelName) {
    AdManager* ads = AdManager::Instance();
    ads->ShowInterstitial(nullptr);
    // back() on an empty string is undefined, so an empty name is mapped to a character that fails
    // the digit test below.
    const char last = levelName.empty() ? '\0' : levelName.back();
    if (last < '0' || last > '9') {
        eng::Log::Error("level start: \"" + levelName + "\" does not end in a level digit; no level chosen");
        return false;
    }
    // Subtracting '0' gives the digit's value: "Level02" yields index 2, and the event carries the
    // one-based 3.
    const int32_t level = last - '0';
    ads->LogEvent(kStartLevelEvent + std::to_string(level + 1));
    ads->currLevel = level;
    Model_LevelDataProxy::Instance().CurrentLevelIndex = level;
    std::optional<std::string> scene = SceneForLevel(levelName);
    if (!scene) {
        eng::Log::Warning("level start: \"" + levelName + "\" is not a level; no scene is loaded");
        return false;
    }
    SceneLoadManager* loader = SceneLoadManager::Instance();
    if (!loader) {
        eng::Log::Error("level start: no scene loader; \"" + *scene + "\" cannot be loaded");
        return false;
    }
    eng::Log::Info("level start: " + levelName + " at " + std::to_string(eng::Time::realtimeSinceStartup()) +
                   " s");
    // Captures nothing, so it does not depend on the panel that asked for the launch still
    // existing when the load ends.
    loader->LoadSceneAsync(*scene, [](const std::any&) { OpenLevelScreen(); });
    return true;
}

void LevelLauncher::OpenLevelScreen() {
    if (UIManger* ui = UIManger::Instance()) ui->Push(SysConst::ASSET_UI_BATTLEPANEL);
}

void LevelLauncher::ReturnTo(const std::string& panelName) {
    SceneLoadManager* loader = SceneLoadManager::Instance();
    if (!loader) {
        eng::Log::Error("no scene loader; cannot return to \"" + SysConst::ASSET_SCENE_START + "\" for \"" +
                        panelName + "\"");
        return;
    }
    // The name is captured by value because the caller's string may be gone by the time the scene
    // has loaded.
    loader->LoadSceneAsync(SysConst::ASSET_SCENE_START, [panelName](const std::any&) {
        if (UIManger* ui = UIManger::Instance()) ui->Push(panelName);
    });
}
