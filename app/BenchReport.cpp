// The --bench report: start-up and frame costs measured in this process.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace {
long PeakRssKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    }
    return -1;
}
} // namespace

int RunBenchReport(const eng::EngineOptions& options) {
    using clock = std::chrono::steady_clock;
    auto t0 = clock::now();
    eng::EngineOptions o = options;
    o.headless = true;
    eng::Engine::Init(o);
    eng::SceneManager::LoadSceneNow(o.firstScene);
    eng::Engine::Frame();
    double startMs = std::chrono::duration<double, std::milli>(clock::now() - t0).count();
    const int frames = 600;
    auto t1 = clock::now();
    for (int i = 0; i < frames; ++i)
        eng::Engine::Frame();
    double frameMs = std::chrono::duration<double, std::milli>(clock::now() - t1).count() / frames;
    std::printf("start to first frame of %s: %.1f ms\n", o.firstScene.c_str(), startMs);
    std::printf("frame (%s, %s): %.3f ms\n", o.firstScene.c_str(), o.noRender ? "no drawing" : "drawn",
                frameMs);
    std::printf("scene build: %.1f ms\n", eng::SceneManager::LastBuildSeconds() * 1000.0);
    std::printf("peak RSS: %ld KiB\n", PeakRssKb());
    eng::Engine::Shutdown();
    return 0;
}
