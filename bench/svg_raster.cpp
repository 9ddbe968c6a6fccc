// The start screen's background (the largest picture the game ships) rasterised at 1920x1080, in one piece
// and cut into 2, 4, 8 and 16 bands. The pixels are the same for every count; what the bands cost is the
// rows above each band walked again without drawing. Wall time: run it under `taskset -c` with one core to
// see that cost, with more to see what the workers gain. One piece is the yardstick of the same run.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/ParallelJobs.h"
#include "engine/render/SvgRaster.h"

namespace {

const std::string& StartBackground() {
    static const std::string text = [] {
        std::ifstream in(DG_SOURCE_DIR "/assets/Resources/ShareScene/SpriteAtlas/UIBackgrounds/Bg_Start.svg",
                         std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    return text;
}

void BM_RasteriseStartBackground(benchmark::State& state) {
    const std::string& svg = StartBackground();
    if (svg.empty()) {
        state.SkipWithError("Bg_Start.svg missing");
        return;
    }
    SDL_Surface* into = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32);
    for (auto _ : state) {
        SDL_Surface* s = eng::RasteriseSvgInBands(svg, 1920, 1080, static_cast<int>(state.range(0)), into);
        if (s != into) {
            state.SkipWithError("not rasterised at 1920x1080");
            if (s) SDL_FreeSurface(s);
            break;
        }
        benchmark::DoNotOptimize(into->pixels);
    }
    state.counters["workers"] = eng::ParallelJobWorkers();
    SDL_FreeSurface(into);
}

} // namespace

BENCHMARK(BM_RasteriseStartBackground)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
