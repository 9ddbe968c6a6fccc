#pragma once

/// Four float components, for the text forms of VectorUtils (the engine has no 4D vector).
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vector4&) const = default;
};
