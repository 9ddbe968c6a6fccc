/*
 * Builds the factory list on first use, whatever order the static registrars run in.
 */
#include "engine/core/EngineSystem.h"

namespace eng {
std::vector<EngineSystemFactory>& EngineSystemFactories() {
    static std::vector<EngineSystemFactory> factories;
    return factories;
}
} // namespace eng
