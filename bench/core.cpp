// Frame cost of the engine core: 1,000 updating components, and a name search over 10,000 objects.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace eng;

namespace {
struct Spinner : Component {
    // Each instance moves its own angle on by 1 per frame, so SetLocalEulerAngles gets a new value
    // each time, not a repeat of the last one.
    float angle = 0;
    void Update() override {
        angle += 1.0f;
        transform()->SetLocalEulerAngles({0, 0, angle});
    }
};

// Both benchmarks call this, and the library may run a benchmark function several times while it
// settles the iteration count, so the static flag keeps Engine::Init to one call per process.
void InitHeadless() {
    static bool done = false;
    if (done) return;
    Log::SetEchoToStderr(false);
    EngineOptions o;
    o.headless = true;
    o.noRender = true;
    o.dataDir = "/tmp/dg-bench";
    Engine::Init(o);
    done = true;
}
} // namespace

static void BM_FrameWith1000UpdatingComponents(benchmark::State& state) {
    InitHeadless();
    GameObject* root = GameObject::Create("Root");
    for (int i = 0; i < 1000; ++i)
        GameObject::Create("S", root->transform())->AddComponent<Spinner>();
    // An untimed frame takes the first-update work of the new components out of the measurement.
    Engine::Frame();
    for (auto _ : state)
        Engine::Frame();
    World::Reset();
}
BENCHMARK(BM_FrameWith1000UpdatingComponents);

static void BM_WorldFindOver10000Objects(benchmark::State& state) {
    InitHeadless();
    GameObject* root = GameObject::Create("Root");
    for (int i = 0; i < 100; ++i) {
        GameObject* branch = GameObject::Create("Branch", root->transform());
        for (int j = 0; j < 99; ++j)
            GameObject::Create("Leaf", branch->transform());
    }
    // Child 99 is the last of the 100 branches and already holds 99 leaves, so a search in
    // hierarchy order meets this object last.
    GameObject::Create("Needle", root->transform()->GetChild(99));
    for (auto _ : state)
        benchmark::DoNotOptimize(World::Find("Needle"));
    World::Reset();
}
BENCHMARK(BM_WorldFindOver10000Objects);

BENCHMARK_MAIN();
