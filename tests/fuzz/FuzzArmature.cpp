// Fuzz target: armature files, parsed, built under an object and posed at several times of each clip.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/anim/Armature.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartEngineOnce();
    auto json = nlohmann::json::parse(fuzz::Text(data, size), nullptr, false);
    if (json.is_discarded()) return 0;
    if (auto armature = eng::ArmatureData::Parse(json, "fuzz.json")) {
        eng::World::SetActiveScene(eng::World::CreateScene("Fuzz"));
        // "ui" is the fuzzer's own switch, not part of the format: taken only when it is true.
        const auto ui = json.find("ui");
        const bool onCanvas = ui != json.end() && ui->is_boolean() && ui->get<bool>();
        eng::GameObject* go = eng::GameObject::Create("Player", nullptr, onCanvas);
        auto* player = go->AddComponent<eng::ArmatureComponent>();
        player->SetData(armature);
        int clips = 0;
        for (const auto& [name, clip] : armature->clips) {
            if (++clips > 8) break;
            player->Play(name, clips % 3);
            for (float t : {0.0f, clip.duration * 0.37f, clip.duration, clip.duration + 1.0f, -1.0f})
                player->Seek(t);
        }
        eng::Engine::Frame();
        eng::World::Reset();
    }
    eng::Log::ClearCaptured();
    return 0;
}
