#pragma once
// The game as it starts (the start scene builds the managers and loads the saved vehicle), then a scene,
// headless at 1920x1080 in a throw-away data folder, settled for a couple of seconds. A level opens with
// its driving screen as when it is played (the start screen's panels closed).
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/screens/LevelLauncher.h"

namespace bench {

inline bool EnterScene(const char* scene, bool draw) {
    static std::string data;
    if (data.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "dg-level-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) data = pattern;
    }
    eng::EngineOptions o;
    o.headless = true;
    o.noRender = !draw;
    o.screenWidth = 1920;
    o.screenHeight = 1080;
    o.assetsDir = std::string(DG_SOURCE_DIR) + "/assets";
    o.dataDir = data;
    eng::Log::SetEchoToStderr(false);
    eng::Engine::Init(o);
    if (!eng::SceneManager::LoadSceneNow("StartScene")) return false;
    for (int i = 0; i < 30; ++i)
        eng::Engine::Frame();
    if (std::string(scene) == "StartScene") return true;
    if (!eng::SceneManager::LoadSceneNow(scene)) return false;
    LevelLauncher::OpenLevelScreen();
    for (int i = 0; i < 120; ++i)
        eng::Engine::Frame();
    return true;
}

} // namespace bench
