// Fuzz target: the three configuration texts read by start-up. The first byte picks the text, the rest
// is its content, handed to the loader as the text it read (finding and reading the file is not what is
// being tested; the assets folder is an empty one, so nothing else the loaders look for is found).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/World.h"
#include "engine/store/SaveStore.h"
#include "game/data/KnapsackManager.h"
#include "game/data/Model_LevelDataProxy.h"
#include "game/data/Model_MenuDataProxy.h"
#include "game/framework/Singleton.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] static const bool started = [] {
        static const fs::path assets = fuzz::ScratchFolder("config");
        fs::create_directories(assets / "Resources/ShareScene/Text");
        fs::create_directories(assets / "Scenes");
        fuzz::StartEngineOnce(assets.string());
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(assets, ec);
        });
        eng::World::SetActiveScene(eng::World::CreateScene("StartScene"));
        return true;
    }();
    if (size == 0) return 0;
    const std::optional<std::string> text(std::in_place, fuzz::Text(data + 1, size - 1));
    switch (data[0] % 3) {
    case 0:
        Singleton<Model_LevelDataProxy>::Instance().LoadingLevelInfo(text);
        break;
    case 1:
        Singleton<Model_MenuDataProxy>::Instance().LoadingMenuInfo(text);
        break;
    default:
        Singleton<KnapsackManager>::Instance().LoadingKnapsackDataInfo(text);
        break;
    }
    // An empty list empties the table again: every input starts from the same state and frees what it
    // made, so that the fuzzer's leak check (run whenever an input ends with more allocations than frees)
    // stays for real leaks.
    static const std::optional<std::string> empty("[]");
    Singleton<Model_LevelDataProxy>::Instance().LoadingLevelInfo(empty);
    Singleton<KnapsackManager>::Instance().LoadingKnapsackDataInfo(empty);
    // Loading the menu settings creates the sound manager's object, kept across scenes: each input starts
    // without it, and the last one leaves nothing behind at exit.
    eng::World::Reset();
    eng::World::SetActiveScene(eng::World::CreateScene("StartScene"));
    // The menu settings save the sound's state through the background writer: the write ends within the
    // input that made it, so its memory is not counted against the next one.
    eng::SaveStore::Flush();
    eng::Log::ClearCaptured();
    return 0;
}
