#pragma once
// What the fuzz targets share: a quiet headless engine on the game's own assets, and the input as text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace fuzz {

/// Starts the engine once per process: headless, nothing drawn, the log kept off standard error.
inline void StartEngineOnce() {
    static bool started = [] {
        eng::Log::SetEchoToStderr(false);
        eng::EngineOptions o;
        o.headless = true;
        o.noRender = true;
        o.assetsDir = DG_SOURCE_DIR "/assets";
        eng::Engine::Init(o);
        return true;
    }();
    (void)started;
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace fuzz
