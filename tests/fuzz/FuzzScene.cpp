// Fuzz target: scene and template files through the object builder.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"

// Parses the input as JSON, then builds it as a whole scene if it is an object with an "objects"
// key, or as a single object otherwise.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool init = [] {
        eng::Log::SetEchoToStderr(false);
        return true;
    }();
    (void)init;
    std::string text(reinterpret_cast<const char*>(data), size);
    auto json = nlohmann::json::parse(text, nullptr, false);
    // With exceptions off, malformed text comes back as a discarded value, so it never reaches the
    // builder.
    if (json.is_discarded()) return 0;
    eng::World::SetActiveScene(eng::World::CreateScene("Fuzz"));
    if (json.is_object() && json.contains("objects"))
        eng::ObjectBuilder::BuildScene(json, eng::World::ActiveScene(), "fuzz.json");
    else
        eng::ObjectBuilder::Build(json, nullptr, "fuzz.json");
    eng::World::Reset();
    eng::Log::ClearCaptured();
    return 0;
}
