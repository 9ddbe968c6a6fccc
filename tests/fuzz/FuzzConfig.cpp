// Fuzz target: the three configuration texts read by start-up. The first byte picks the text, the rest
// is its content, written where the game looks for it (a folder in memory: the write is not what is
// being tested).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/World.h"
#include "game/data/KnapsackManager.h"
#include "game/data/Model_LevelDataProxy.h"
#include "game/data/Model_MenuDataProxy.h"
#include "game/framework/Singleton.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path texts = [] {
        static const fs::path assets = fuzz::ScratchFolder("config");
        fs::create_directories(assets / "Resources/ShareScene/Text");
        fs::create_directories(assets / "Scenes");
        fuzz::StartEngineOnce(assets.string());
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(assets, ec);
        });
        eng::World::SetActiveScene(eng::World::CreateScene("StartScene"));
        return assets / "Resources/ShareScene/Text";
    }();
    if (size == 0) return 0;
    static const char* kTexts[] = {"LevelData", "MenuData", "AssemblePartsData"};
    const char* name = kTexts[data[0] % 3];
    std::ofstream(texts / (std::string(name) + ".json"), std::ios::binary)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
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
    // Loading the menu settings creates the sound manager's object, kept across scenes: each input starts
    // without it, and the last one leaves nothing behind at exit.
    eng::World::Reset();
    eng::World::SetActiveScene(eng::World::CreateScene("StartScene"));
    eng::Log::ClearCaptured();
    return 0;
}
