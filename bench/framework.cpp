// The game framework's hot helpers: message dispatch and the depth-first name search.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/framework/MessageData.h"
#include "game/framework/MsgCenter.h"
#include "game/util/TransformExtension.h"

namespace {
void InitHeadless() {
    static bool done = [] {
        eng::Log::SetEchoToStderr(false);
        eng::EngineOptions o;
        o.headless = true;
        o.noRender = true;
        o.dataDir = "/tmp/dg-bench";
        eng::Engine::Init(o);
        return true;
    }();
    (void)done;
}
} // namespace

// One send to a channel with four listeners that dispatch on the key, as the game's receivers do.
static void BM_MessageDispatchFourListeners(benchmark::State& state) {
    MsgCenter::ClearALLMsgListener();
    float energy = 0;
    std::vector<MessageHandler> handlers;
    for (int i = 0; i < 4; ++i) {
        handlers.emplace_back([&energy](const MessageData& data) {
            if (data.Key == "MVC_BattlePanel_UpdateEnergy") energy += std::any_cast<float>(data.Values);
        });
        MsgCenter::AddMsgListener("MVC_BattlePanel", handlers.back());
    }
    MessageData msg("MVC_BattlePanel_UpdateEnergy", 2.0f);
    for (auto _ : state)
        MsgCenter::SendMessage("MVC_BattlePanel", msg);
    benchmark::DoNotOptimize(energy);
    MsgCenter::ClearALLMsgListener();
}
BENCHMARK(BM_MessageDispatchFourListeners);

// FindRecursively over a 10,000-object tree for a name that sits at the very end.
static void BM_FindRecursivelyOver10000Objects(benchmark::State& state) {
    InitHeadless();
    eng::GameObject* root = eng::GameObject::Create("Root");
    for (int i = 0; i < 100; ++i) {
        eng::GameObject* branch = eng::GameObject::Create("Branch", root->transform());
        for (int j = 0; j < 99; ++j)
            eng::GameObject::Create("Leaf", branch->transform());
    }
    eng::GameObject::Create("Needle", root->transform()->GetChild(99));
    for (auto _ : state)
        benchmark::DoNotOptimize(TransformExtension::FindRecursively(root->transform(), "Needle"));
    eng::World::Reset();
}
BENCHMARK(BM_FindRecursivelyOver10000Objects);

BENCHMARK_MAIN();
