/*
 * Maps layer numbers to names and back through one table of 32 strings, filled with defaults on
 * first use and changed by SetName. Unnamed layers hold empty strings.
 */
#include "engine/core/Layers.h"

#include <array>

namespace eng {
namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
} // namespace

int Layers::NameToLayer(const std::string& name) {
    // Without this check an empty name would match the first unnamed layer.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (Names()[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string empty;
    return layer >= 0 && layer < 32 ? Names()[static_cast<size_t>(layer)] : empty;
}

void Layers::SetName(int layer, const std::string& name) {
    if (layer >= 0 && layer < 32) Names()[static_cast<size_t>(layer)] = name;
}

// Unknown names add no bit. With the defaults, "Default" and "UI" give 1 | 32 = 33.
uint32_t Layers::GetMask(std::initializer_list<const char*> names) {
    uint32_t mask = 0;
    for (const char* n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return mask;
}

} // namespace eng
