// UI pointer cost: a ray cast and a full frame of pointer processing over a panel of 1,000 images.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClickListener.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace {
// Runs at the start of each benchmark function, outside the timed loop. The library may call such
// a function several times while it settles the iteration count, so the panel is rebuilt on each
// call.
void BuildPanel() {
    eng::EngineOptions o;
    o.headless = true;
    o.noRender = true;
    eng::Engine::Init(o);
    eng::GameObject* canvas = eng::GameObject::Create("UICanvas", nullptr, true);
    canvas->AddComponent<eng::Canvas>();
    for (int row = 0; row < 25; ++row) {
        eng::GameObject* r = eng::GameObject::Create("Row" + std::to_string(row), canvas->transform(), true);
        r->rectTransform()->SetSizeDelta({1900, 40});
        // Rows are 40 high and 40 apart, so they touch without overlapping: row 0 sits at -500 and
        // row 24 at 460.
        r->rectTransform()->SetAnchoredPosition({0, -500.0f + 40.0f * static_cast<float>(row)});
        for (int i = 0; i < 40; ++i) {
            eng::GameObject* cell = eng::GameObject::Create("Cell", r->transform(), true);
            cell->rectTransform()->SetSizeDelta({45, 38});
            // A pitch of 47.5 leaves 2.5 between cells 45 wide; the 40 cells run from -950 to
            // 902.5.
            cell->rectTransform()->SetAnchoredPosition({-950.0f + 47.5f * static_cast<float>(i), 0});
            cell->AddComponent<eng::Image>();
            eng::ClickListener::Get(cell);
        }
    }
}

void BM_RaycastThousandImages(benchmark::State& state) {
    BuildPanel();
    // Declared outside the loop so that one vector serves all iterations.
    std::vector<eng::RaycastResult> hits;
    for (auto _ : state) {
        eng::EventSystem::RaycastAll({640, 360}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    eng::World::Reset();
}
BENCHMARK(BM_RaycastThousandImages);

void BM_FrameWithHeldPointer(benchmark::State& state) {
    BuildPanel();
    float x = 600;
    // Pressed before timing starts, so the loop measures a pointer already down.
    eng::Input::FeedPointer(0, x, 360, true);
    for (auto _ : state) {
        // Moves the pointer every frame: 600 climbs by 1 to 701, then returns to 600.
        x = x > 700 ? 600 : x + 1;
        eng::Input::FeedPointer(0, x, 360, true);
        eng::Engine::Frame();
    }
    // No release was fed, so the pointer is still down here.
    eng::Input::Reset();
    eng::World::Reset();
}
BENCHMARK(BM_FrameWithHeldPointer);
} // namespace

BENCHMARK_MAIN();
