// Fuzz target: the three configuration texts read by start-up. The first byte picks the text, the rest
// is its content, written where the game looks for it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/data/KnapsackManager.h"
#include "game/data/Model_LevelDataProxy.h"
#include "game/data/Model_MenuDataProxy.h"
#include "game/framework/Singleton.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fs::path root = [] {
        eng::Log::SetEchoToStderr(false);
        fs::path r = fs::temp_directory_path() / ("dg-fuzz-config-" + std::to_string(getpid()));
        // One folder for the whole run, gone when the run ends.
        static const fs::path removeAtExit = r;
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(removeAtExit, ec);
        });
        fs::create_directories(r / "Resources/ShareScene/Text");
        fs::create_directories(r / "Scenes");
        eng::EngineOptions o;
        o.headless = true;
        o.noRender = true;
        o.assetsDir = r.string();
        o.dataDir = (r / "data").string();
        eng::Engine::Init(o);
        eng::World::SetActiveScene(eng::World::CreateScene("StartScene"));
        return r;
    }();
    if (size == 0) return 0;
    static const char* kTexts[] = {"LevelData", "MenuData", "AssemblePartsData"};
    const char* name = kTexts[data[0] % 3];
    {
        std::ofstream out(root / "Resources/ShareScene/Text" / (std::string(name) + ".json"),
                          std::ios::binary);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    eng::Resources::ClearCache();
    switch (data[0] % 3) {
    case 0:
        Singleton<Model_LevelDataProxy>::Instance().LoadingLevelInfo();
        break;
    case 1:
        Singleton<Model_MenuDataProxy>::Instance().LoadingMenuInfo();
        break;
    default:
        Singleton<KnapsackManager>::Instance().LoadingKnapsackDataInfo();
        break;
    }
    eng::Log::ClearCaptured();
    return 0;
}
