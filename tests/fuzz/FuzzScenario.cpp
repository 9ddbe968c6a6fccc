// Fuzz target: the automation scenario parser.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/automation/Scenario.h"

// Parses the input as one string and ignores result and error text, so only crashes count.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    eng::ParseScenario(std::string(reinterpret_cast<const char*>(data), size), error);
    return 0;
}
