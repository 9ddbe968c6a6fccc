// The drawing floor: a drawn 1920x1080 frame of the start screen and of each level (vehicle driving) in
// the software renderer, beside the same frame's draw list replayed through bare SDL with the best
// choices made ahead (app/DrawFloor.h), interleaved in one process. Counters: engine_ms, floor_ms, ratio,
// draws, screens (pixels written per frame, in screens).
#include <benchmark/benchmark.h>

#include "EnterScene.h"
#include "app/DrawFloor.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

namespace {

const char* const kScenes[] = {"StartScene", "FirstBattleScene", "SecondBattleScene", "ThirdBattleScene",
                               "FourthBattleScene"};

void BM_DrawFloor(benchmark::State& state) {
    const char* scene = kScenes[state.range(0)];
    state.SetLabel(scene);
    if (!bench::EnterScene(scene, true)) {
        state.SkipWithError("the scene does not load");
        return;
    }
    const bool drive = state.range(0) > 0;
    const float x = static_cast<float>(eng::Platform::ScreenWidth()) * 0.75f;
    const float y = static_cast<float>(eng::Platform::ScreenHeight()) * 0.5f;
    for (int i = 0; i < 60; ++i) {
        if (drive) eng::Input::FeedPointer(0, x, y, true);
        eng::Engine::Frame();
    }
    DrawFigures f;
    for (auto _ : state) {
        f = MeasureDrawFloor(15);
        state.SetIterationTime(f.engineMs / 1000.0);
    }
    state.counters["engine_ms"] = f.engineMs;
    state.counters["floor_ms"] = f.floorMs;
    state.counters["ratio"] = f.floorMs > 0 ? f.engineMs / f.floorMs : 0;
    state.counters["draws"] = f.draws;
    state.counters["screens"] = f.screens;
    if (drive) eng::Input::FeedPointer(0, x, y, false);
    eng::Engine::Frame();
    eng::Engine::Shutdown();
    eng::World::Reset();
}
BENCHMARK(BM_DrawFloor)->DenseRange(0, 4)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
