// Fuzz target: sprite atlas texts, parsed as the atlas file "Fuzz/Atlas.json" of a folder that holds two
// small pictures it may name ("a.svg", "b.png"). Finding and reading the file is not what is being tested.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteAtlas.h"

namespace fs = std::filesystem;

namespace {
// The temporary stream closes at the end of the statement, so the bytes can be read back once this
// returns.
void WriteFile(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path folder = [] {
        fuzz::StartEngineOnce();
        static const fs::path assets = fuzz::ScratchFolder("atlas");
        fs::create_directories(assets / "Resources/Fuzz");
        WriteFile(
            assets / "Resources/Fuzz/a.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10"/></svg>)");
        std::ifstream png(DG_SOURCE_DIR "/tests/fuzz/corpus/icon/small.png", std::ios::binary);
        WriteFile(assets / "Resources/Fuzz/b.png",
                  std::string(std::istreambuf_iterator<char>(png), std::istreambuf_iterator<char>()));
        eng::Resources::SetAssetsRoot(assets);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(assets, ec);
        });
        return assets / "Resources/Fuzz";
    }();
    static const fs::path file = folder / "Atlas.json";
    if (auto atlas = eng::SpriteAtlas::Parse(fuzz::Text(data, size), file, "Fuzz/Atlas")) {
        for (const eng::Sprite* sprite : atlas->GetSprites())
            if (atlas->GetSprite(sprite->name) == nullptr) std::abort();
        atlas->GetSprites("B");
    }
    eng::Log::ClearCaptured();
    return 0;
}
