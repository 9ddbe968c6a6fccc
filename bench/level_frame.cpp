// A whole game frame in each level, headless, with the vehicle driving: its cost and the heap allocations
// it makes once the level has settled (allocs_per_frame: every operator new during the timed frames;
// mallocs_per_frame: every malloc, calloc and realloc, SDL's and the other libraries' included; the
// steady_ figures over the frames in which the engine made nothing on its first use, such as a picture
// coming into view or a sound played for the first time), without drawing and with drawing into a
// 1920x1080 software surface.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "EnterScene.h"
#include "app/AllocationCount.h"
#include "engine/core/Engine.h"
#include "engine/core/FirstUses.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

namespace {

const char* const kLevels[] = {"FirstBattleScene", "SecondBattleScene", "ThirdBattleScene",
                               "FourthBattleScene"};

/// One measured frame, kept out of line so that a profiler can take only these frames, e.g.
/// valgrind --tool=callgrind --toggle-collect='*MeasuredFrame*' bench/bench_level_frame
[[gnu::noinline]] void MeasuredFrame(float x, float y) {
    eng::Input::FeedPointer(0, x, y, true);
    eng::Engine::Frame();
}

void LevelFrame(benchmark::State& state, bool draw) {
    const char* level = kLevels[state.range(0)];
    state.SetLabel(level);
    if (!bench::EnterScene(level, draw)) {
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
    const long news = alloc_count::NewCalls(), mallocs = alloc_count::MallocCalls();
    long steadyNews = 0, steadyMallocs = 0, steadyFrames = 0;
    for (auto _ : state) {
        const long news0 = alloc_count::NewCalls(), mallocs0 = alloc_count::MallocCalls();
        const uint64_t firstUses = eng::FirstUses::Total();
        MeasuredFrame(x, y);
        if (eng::FirstUses::Total() != firstUses) continue;
        ++steadyFrames;
        steadyNews += alloc_count::NewCalls() - news0;
        steadyMallocs += alloc_count::MallocCalls() - mallocs0;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(alloc_count::NewCalls() - news) / frames;
    state.counters["mallocs_per_frame"] = static_cast<double>(alloc_count::MallocCalls() - mallocs) / frames;
    const double steady = static_cast<double>(std::max(1L, steadyFrames));
    state.counters["steady_frames"] = static_cast<double>(steadyFrames);
    state.counters["steady_allocs_per_frame"] = static_cast<double>(steadyNews) / steady;
    state.counters["steady_mallocs_per_frame"] = static_cast<double>(steadyMallocs) / steady;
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
