// Fuzz target: the remote ad configuration reply.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "game/services/RemoteAdConfig.h"

// Hands each input to the reply reader as one string and drops the result, so a run fails only by
// crashing or a sanitizer report.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool init = [] {
        eng::Log::SetEchoToStderr(false);
        return true;
    }();
    (void)init;
    RemoteAdConfig::ReadReply(std::string(reinterpret_cast<const char*>(data), size), "1.0.0");
    eng::Log::ClearCaptured();
    return 0;
}
