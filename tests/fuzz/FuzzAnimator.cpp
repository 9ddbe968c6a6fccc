// Fuzz target: animator controllers, parsed and played on an object through triggers and frames.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

// Each input gets its own scene, and the world is reset afterwards so that no object reaches the
// next input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartEngineOnce();
    // With exceptions turned off, bad JSON comes back as a discarded value and the input ends
    // early.
    auto json = nlohmann::json::parse(fuzz::Text(data, size), nullptr, false);
    if (json.is_discarded()) return 0;
    if (auto controller = eng::AnimatorController::Parse(json, "fuzz.json")) {
        eng::World::SetActiveScene(eng::World::CreateScene("Fuzz"));
        eng::GameObject* go = eng::GameObject::Create("Driver");
        go->AddComponent<eng::SpriteRenderer>();
        auto* animator = go->AddComponent<eng::Animator>();
        animator->SetController(controller);
        eng::Engine::Frame();
        // Both loops share this counter, which bounds the frames one input can cost. With 20
        // transitions, 8 are triggered and the ninth step breaks out, leaving steps 10 to 16 for 7
        // states.
        size_t steps = 0;
        for (const auto& transition : controller->transitions()) {
            if (++steps > 8) break;
            animator->SetTrigger(transition.trigger);
            eng::Engine::Frame();
        }
        for (const auto& state : controller->states()) {
            if (++steps > 16) break;
            animator->Play(state.name);
            animator->normalizedTime();
            eng::Engine::Frame();
        }
        eng::World::Reset();
    }
    eng::Log::ClearCaptured();
    return 0;
}
