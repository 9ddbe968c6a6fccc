/*
 * Converts vectors and quaternions to and from text by handing their components, in x, y, z, w
 * order, to NumberText, and rounds vectors through one shared helper. The parsers reset their
 * output and then pass pointers to its fields, so the caller's old value is lost even when parsing
 * fails.
 */
#include "game/util/VectorUtils.h"

#include <algorithm>
#include <cmath>

#include "game/util/NumberText.h"

namespace {
float RoundToEven(float value, int decimals) {
    decimals = std::clamp(decimals, 0, 15);
    const double scale = std::pow(10.0, decimals);
    const double scaled = static_cast<double>(value) * scale;
    // Infinity and NaN leave here unchanged; a finite float times at most 1e15 still fits a
    // double.
    if (!std::isfinite(scaled)) return value; // too large to carry decimals: already whole
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    double rounded = whole;
    // A tie moves up only from an odd whole: 2.5 stays at 2, 3.5 goes to 4, and -2.5, whose floor
    // is -3, becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) rounded = whole + 1.0;
    return static_cast<float>(rounded / scale);
}
} // namespace

std::string VectorUtils::Vector2ToString(eng::Vec2 v) {
    return NumberText::Join({v.x, v.y});
}

std::string VectorUtils::Vector3ToString(eng::Vec3 v) {
    return NumberText::Join({v.x, v.y, v.z});
}

std::string VectorUtils::Vector4ToString(Vector4 v) {
    return NumberText::Join({v.x, v.y, v.z, v.w});
}

std::string VectorUtils::QuaternionToString(eng::Quat q) {
    return NumberText::Join({q.x, q.y, q.z, q.w});
}

bool VectorUtils::TryParseVector2(std::string_view text, eng::Vec2& v) {
    v = {};
    return NumberText::ParseParts(text, {&v.x, &v.y});
}

bool VectorUtils::TryParseVector3(std::string_view text, eng::Vec3& v) {
    v = {};
    return NumberText::ParseParts(text, {&v.x, &v.y, &v.z});
}

bool VectorUtils::TryParseVector4(std::string_view text, Vector4& v) {
    v = {};
    return NumberText::ParseParts(text, {&v.x, &v.y, &v.z, &v.w});
}

bool VectorUtils::TryParseQuaternion(std::string_view text, eng::Quat& q) {
    q = eng::Quat{0, 0, 0, 1};
    return NumberText::ParseParts(text, {&q.x, &q.y, &q.z, &q.w});
}

eng::Vec3 VectorUtils::Vector3ToRound(eng::Vec3 v, int decimals) {
    return {RoundToEven(v.x, decimals), RoundToEven(v.y, decimals), RoundToEven(v.z, decimals)};
}

eng::Vec2 VectorUtils::Vector2ToRound(eng::Vec2 v, int decimals) {
    return {RoundToEven(v.x, decimals), RoundToEven(v.y, decimals)};
}
