// The three configuration loads of start-up: the level table, the menu values (which save the audio
// settings, so the disk's fsyncs count) and the parts catalogue with its atlas. "Cold" drops every cache
// first (texts, atlases, the save key derivation), as at the start of a run; "Warm" keeps them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/store/SaveCrypto.h"
#include "game/data/KnapsackManager.h"
#include "game/data/Model_LevelDataProxy.h"
#include "game/data/Model_MenuDataProxy.h"

namespace {

std::string& DataDir() {
    static std::string dir;
    return dir;
}

void StartEngineOnce() {
    static const bool started = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "dg-bench-config-XXXXXX").string();
        DataDir() = ::mkdtemp(pattern.data());
        std::atexit([] { std::filesystem::remove_all(DataDir()); });
        eng::EngineOptions o;
        o.headless = true;
        o.noRender = true;
        o.dataDir = DataDir();
        eng::Log::SetEchoToStderr(false);
        eng::Engine::Init(o);
        // A returning player: the level names are saved, so the level load reads them back.
        Model_LevelDataProxy levels;
        levels.LoadingLevelInfo();
        levels.SaveLevelInfo();
        return true;
    }();
    (void)started;
}

void LoadAll() {
    Model_LevelDataProxy levels;
    levels.LoadingLevelInfo();
    Model_MenuDataProxy::Instance().LoadingMenuInfo();
    KnapsackManager knapsack; // the game's own loads once per run
    knapsack.LoadingKnapsackDataInfo();
    benchmark::DoNotOptimize(knapsack.ItemByTypeDic.size());
}

void DropCaches() {
    eng::Resources::ClearCache();
    eng::SpriteAtlas::ClearCache();
    eng::SaveCrypto::ClearCache();
}

void BM_StartupConfigLoadsCold(benchmark::State& state) {
    StartEngineOnce();
    for (auto _ : state) {
        state.PauseTiming();
        DropCaches();
        state.ResumeTiming();
        LoadAll();
    }
}
BENCHMARK(BM_StartupConfigLoadsCold)->Unit(benchmark::kMillisecond);

void BM_StartupConfigLoadsWarm(benchmark::State& state) {
    StartEngineOnce();
    for (auto _ : state)
        LoadAll();
}
BENCHMARK(BM_StartupConfigLoadsWarm)->Unit(benchmark::kMillisecond);

void BM_LoadingLevelInfo(benchmark::State& state) {
    StartEngineOnce();
    for (auto _ : state) {
        Model_LevelDataProxy levels;
        levels.LoadingLevelInfo();
        benchmark::DoNotOptimize(levels.Levels().size());
    }
}
BENCHMARK(BM_LoadingLevelInfo)->Unit(benchmark::kMicrosecond);

void BM_LoadingMenuInfo(benchmark::State& state) {
    StartEngineOnce();
    for (auto _ : state)
        Model_MenuDataProxy::Instance().LoadingMenuInfo();
}
BENCHMARK(BM_LoadingMenuInfo)->Unit(benchmark::kMicrosecond);

void BM_LoadingKnapsackDataInfo(benchmark::State& state) {
    StartEngineOnce();
    for (auto _ : state) {
        KnapsackManager knapsack;
        knapsack.LoadingKnapsackDataInfo();
        benchmark::DoNotOptimize(knapsack.ItemByTypeDic.size());
    }
}
BENCHMARK(BM_LoadingKnapsackDataInfo)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
