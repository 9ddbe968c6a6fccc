#pragma once
// What the fuzz targets share: a quiet headless engine on the game's own assets, and the input as text.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace fuzz {

/// A fresh folder for this process in memory (/dev/shm) when there is one, else in the temporary folder.
inline std::filesystem::path ScratchFolder(const std::string& name) {
    const std::filesystem::path root =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    return root / ("dg-fuzz-" + name + "-" + std::to_string(getpid()));
}

/// Starts the engine once per process: headless, nothing drawn, the log kept off standard error, the
/// persistent folder a scratch one, removed at exit.
inline void StartEngineOnce(const std::string& assets = DG_SOURCE_DIR "/assets") {
    static bool started = [&] {
        static const std::filesystem::path data = ScratchFolder("data");
        eng::Log::SetEchoToStderr(false);
        eng::EngineOptions o;
        o.headless = true;
        o.noRender = true;
        o.assetsDir = assets;
        o.dataDir = data.string();
        eng::Engine::Init(o);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(data, ec);
        });
        return true;
    }();
    (void)started;
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace fuzz
