#pragma once
#include <string>
#include <unordered_map>

namespace eng {

/// Four floats: a shader-style vector parameter.
struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vec4&) const = default;
};

/// Named shader-style parameters of an effect.
class Material {
public:
    /// Sets a float parameter.
    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    /// The float parameter, 0 when unset.
    float GetFloat(const std::string& name) const;
    /// Sets a vector parameter.
    void SetVector(const std::string& name, Vec4 value) { _vectors[name] = value; }
    /// The vector parameter, zero when unset.
    Vec4 GetVector(const std::string& name) const;
    bool HasFloat(const std::string& name) const { return _floats.count(name) > 0; }

private:
    std::unordered_map<std::string, float> _floats;
    std::unordered_map<std::string, Vec4> _vectors;
};

} // namespace eng
