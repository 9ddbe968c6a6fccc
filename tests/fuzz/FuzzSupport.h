#pragma once
// What the fuzz targets share: a quiet headless engine on the game's own assets, and the input as text.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace fuzz {

/// Removes the scratch folders of fuzz processes that are gone: libFuzzer ends some of its processes
/// (the children of -merge=1 among them) without running exit handlers, which would leave them behind.
/// Only names "dg-fuzz-<name>-<pid>" whose pid no longer runs are touched.
inline void RemoveStaleScratchFolders(const std::filesystem::path& root) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root, ec)) {
        const std::string name = entry.path().filename().string();
        const size_t dash = name.rfind('-');
        if (name.rfind("dg-fuzz-", 0) != 0 || dash == std::string::npos || dash + 1 == name.size() ||
            name.find_first_not_of("0123456789", dash + 1) != std::string::npos || !entry.is_directory(ec))
            continue;
        const long pid = std::strtol(name.c_str() + dash + 1, nullptr, 10);
        if (pid > 0 && pid != getpid() && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            std::filesystem::remove_all(entry.path(), ec);
    }
}

/// A fresh folder for this process in memory (/dev/shm) when there is one, else in the temporary folder.
inline std::filesystem::path ScratchFolder(const std::string& name) {
    static const std::filesystem::path root = [] {
        std::filesystem::path folder =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        RemoveStaleScratchFolders(folder);
        return folder;
    }();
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
