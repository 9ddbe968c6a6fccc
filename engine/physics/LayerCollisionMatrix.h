#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace eng {

/// Which of the 32 object layers collide with which (symmetric, everything collides by default). The 2D
/// and the 3D physics each keep one.
class LayerCollisionMatrix {
public:
    LayerCollisionMatrix() { Reset(); }
    /// Every layer collides with every layer again.
    void Reset() { _masks.fill(0xFFFFFFFFu); }
    /// Makes layers `a` and `b` ignore each other (or collide again); out-of-range layers log and change
    /// nothing.
    void Ignore(int a, int b, bool ignore);
    bool Ignored(int a, int b) const;
    /// Bit i set: layer `layer` collides with layer i. 0 for a layer out of range.
    uint32_t CollisionMask(int layer) const;
    /// Reads a build-settings list of ignored pairs, [[a, b], ...], each entry a layer number or name.
    /// A missing key leaves the matrix alone; a malformed entry logs one line naming `key` and is skipped.
    void LoadSettings(const std::string& key);

private:
    std::array<uint32_t, 32> _masks{};
};

} // namespace eng
