// Tween update cost with 10,000 tweens running, and proof that a steady-state update allocates nothing:
// every allocation made while the timed frames run is counted and reported per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/AllocationCount.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;

void RunFrames(benchmark::State& state) {
    // Warm up: every tween has started and read its start value.
    for (int i = 0; i < 3; ++i)
        eng::TweenManager::Instance().Update(kFrame, kFrame);
    long before = alloc_count::NewCalls();
    for (auto _ : state)
        eng::TweenManager::Instance().Update(kFrame, kFrame);
    state.counters["allocs_per_frame"] =
        static_cast<double>(alloc_count::NewCalls() - before) / static_cast<double>(state.iterations());
    state.counters["tweens"] = static_cast<double>(eng::Tweens::Count());
    state.SetItemsProcessed(state.iterations() * kTweens);
}

// Guards patrolling: local x back and forth without end, one tween per object.
void BM_TransformTweens(benchmark::State& state) {
    for (int i = 0; i < kTweens; ++i) {
        eng::Transform* t = eng::GameObject::Create("Guard")->transform();
        eng::Tweens::LocalMoveX(t, 2.0f + i % 7, 2.0f).SetLoops(-1, eng::LoopType::Yoyo).SetAutoKill(false);
    }
    RunFrames(state);
    eng::Tweens::KillAll();
    eng::World::Reset();
}
BENCHMARK(BM_TransformTweens)->Unit(benchmark::kMicrosecond);

// Value tweens through a getter and a setter (the loading bar's fill).
void BM_ValueTweens(benchmark::State& state) {
    std::vector<float> values(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        eng::Tweens::Float([v] { return *v; }, [v](float x) { *v = x; }, 100.0f, 3.0f).SetLoops(-1);
    }
    RunFrames(state);
    eng::Tweens::KillAll();
}
BENCHMARK(BM_ValueTweens)->Unit(benchmark::kMicrosecond);

// 1,000 looping sequences of ten rotation steps each, with a callback (10,000 tweens in all).
void BM_Sequences(benchmark::State& state) {
    long calls = 0;
    for (int s = 0; s < kTweens / 10; ++s) {
        eng::Transform* t = eng::GameObject::Create("Arm")->transform();
        eng::Sequence seq = eng::Sequence::Create();
        for (int i = 0; i < 10; ++i)
            seq.Append(eng::Tweens::LocalRotate(t, {0, 0, i % 2 ? 0.0f : 20.0f}, 0.3f));
        seq.AppendCallback([&calls] { ++calls; }).SetLoops(-1);
    }
    RunFrames(state);
    benchmark::DoNotOptimize(calls);
    eng::Tweens::KillAll();
    eng::World::Reset();
}
BENCHMARK(BM_Sequences)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
