// Fuzz target: the save-file reader, plain and encrypted.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/Log.h"
#include "engine/store/SaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool init = [] {
        eng::Log::SetEchoToStderr(false);
        return true;
    }();
    (void)init;
    std::span<const uint8_t> bytes(data, size);
    eng::SaveValue value;
    eng::SaveFile::Decode(bytes, false, "", value);
    eng::SaveFile::Decode(bytes, true, "fuzz-password", value);
    return 0;
}
