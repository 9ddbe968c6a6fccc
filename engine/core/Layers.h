#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

namespace eng {

/// Names of the 32 object layers. The defaults are "Default" (0), "TransparentFX" (1), "Ignore Raycast"
/// (2), "Water" (4) and "UI" (5); the build settings may name more.
class Layers {
public:
    /// Layer index of a name, or -1.
    static int NameToLayer(const std::string& name);
    static const std::string& LayerToName(int layer);
    static void SetName(int layer, const std::string& name);
    /// A mask with the bits of the named layers.
    static uint32_t GetMask(std::initializer_list<const char*> names);
};

} // namespace eng
