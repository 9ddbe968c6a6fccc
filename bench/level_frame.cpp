// A whole game frame in each level, headless, with the vehicle driving: its cost and the heap allocations
// it makes once the level has settled (every operator new during the timed frames is counted), without
// drawing and with drawing into a 1920x1080 software surface.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "AllocationCount.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

namespace {

const char* const kLevels[] = {"FirstBattleScene", "SecondBattleScene", "ThirdBattleScene",
                               "FourthBattleScene"};

// The game as it starts (the start scene builds the managers and loads the saved vehicle), then a level.
bool EnterLevel(const char* level, bool draw) {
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
    if (!eng::SceneManager::LoadSceneNow(level)) return false;
    for (int i = 0; i < 120; ++i)
        eng::Engine::Frame();
    return true;
}

void LevelFrame(benchmark::State& state, bool draw) {
    const char* level = kLevels[state.range(0)];
    state.SetLabel(level);
    if (!EnterLevel(level, draw)) {
        state.SkipWithError("the level does not load");
        return;
    }
    const float x = static_cast<float>(eng::Platform::ScreenWidth()) * 0.75f;
    const float y = static_cast<float>(eng::Platform::ScreenHeight()) * 0.5f;
    // The first frames of driving set up what driving needs; count from the steady state on.
    for (int i = 0; i < 30; ++i) {
        eng::Input::FeedPointer(0, x, y, true);
        eng::Engine::Frame();
    }
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        eng::Input::FeedPointer(0, x, y, true);
        eng::Engine::Frame();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    eng::Input::FeedPointer(0, x, y, false);
    eng::Engine::Frame();
    eng::Engine::Shutdown();
    eng::World::Reset();
}

void BM_LevelFrame(benchmark::State& state) {
    LevelFrame(state, false);
}
void BM_LevelFrameDrawn(benchmark::State& state) {
    LevelFrame(state, true);
}
// A few seconds of driving: longer and the vehicle reaches the end of the road.
BENCHMARK(BM_LevelFrame)->DenseRange(0, 3)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelFrameDrawn)->DenseRange(0, 3)->Iterations(60)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
