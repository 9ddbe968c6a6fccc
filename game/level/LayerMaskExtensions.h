#pragma once
#include <cstdint>

namespace eng {
class Fields;
class GameObject;
} // namespace eng

/// Tests of physics layer masks (32 bits, bit n for layer n).
class LayerMaskExtensions {
public:
    /// True when the bit of `obj`'s layer is set in `layers`; false for a null object.
    static bool Contains(uint32_t layers, const eng::GameObject* obj);
    /// Reads the mask field `name`: a number (the bits), or a list of layer names and numbers. An unknown
    /// name is logged and left out; an absent field keeps `mask`.
    static void ReadMask(eng::Fields& f, const char* name, uint32_t& mask);
};
