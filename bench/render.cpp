// One drawn frame at 1920x1080 in the software renderer: 200 world sprites through a camera, then 100
// UI-like quads with a text each.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawPasses.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"

using namespace eng;

static void BM_DrawFrame1080(benchmark::State& state) {
    if (!RenderDevice::OpenOffscreen(1920, 1080)) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    auto atlas = SpriteAtlas::Load("ShareScene/SpriteAtlas/AssembleParts");
    if (!atlas || atlas->GetSprites().empty()) {
        state.SkipWithError("AssembleParts atlas missing");
        return;
    }
    const auto sprites = atlas->GetSprites();
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->transform()->SetPosition({0, 0, -10});
    camObject->AddComponent<Camera>()->SetOrthographicSize(5.4f);
    for (int i = 0; i < 200; ++i) {
        GameObject* go = GameObject::Create("Sprite" + std::to_string(i));
        // Twenty columns by ten rows: i = 199 is column 19, row 9, which lands at x = 8.1, y = 4.
        go->transform()->SetPosition({-9.0f + (i % 20) * 0.9f, -5.0f + (i / 20) * 1.0f, 0});
        auto* r = go->AddComponent<SpriteRenderer>();
        // The modulo reuses sprites when the atlas holds fewer than 200; the empty check above
        // keeps it from dividing by zero.
        r->SetSprite(sprites[static_cast<size_t>(i) % sprites.size()]);
        // Neighbours cycle through orders 0, 1 and 2, so creation order is not already the sorted
        // order.
        r->SetSortingOrder(i % 3);
    }
    int worldPass = Graphics::AddDrawPass(0, [] { WorldRenderer::DrawCameras(); });
    int uiPass = Graphics::AddDrawPass(100, [] {
        for (int i = 0; i < 100; ++i) {
            // A ten by ten grid: i = 99 gives x = 1730, y = 965, and its 180x90 quad ends at 1910,
            // 1055, still inside the 1920x1080 surface.
            const float x = 20.0f + (i % 10) * 190.0f, y = 20.0f + (i / 10) * 105.0f;
            const Vec2 box[4] = {{x, y + 90}, {x, y}, {x + 180, y}, {x + 180, y + 90}};
            Graphics::FillQuad(box, {0.1f, 0.2f, 0.4f, 0.8f});
            // Only two distinct strings alternate over the 100 quads, so the warm-up frame has
            // already drawn both.
            Graphics::DrawText(i % 2 ? "开始游戏" : "Level 3", 32, Color::White(), box, 0, 0, false);
        }
    });
    DrawPasses::RenderFrame(false); // warm the texture and text caches
    for (auto _ : state)
        DrawPasses::RenderFrame(false);
    // The function runs again for each repetition; a pass left registered would draw a second time
    // in the next run and inflate its figure.
    Graphics::RemoveDrawPass(worldPass);
    Graphics::RemoveDrawPass(uiPass);
    World::Reset();
    RenderDevice::Close();
}
BENCHMARK(BM_DrawFrame1080)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
