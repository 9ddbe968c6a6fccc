#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "game/util/Vector4.h"

/// Vectors and rotations to and from their text form, components joined with ','; rounding.
class VectorUtils {
public:
    /// "x,y".
    static std::string Vector2ToString(eng::Vec2 v);
    /// "x,y,z".
    static std::string Vector3ToString(eng::Vec3 v);
    /// "x,y,z,w".
    static std::string Vector4ToString(Vector4 v);
    /// "x,y,z,w".
    static std::string QuaternionToString(eng::Quat q);

    /// Sets `v` to zero, then reads two ','-separated numbers from the trimmed text. False on a wrong count
    /// or a part that is not a number (components read before it are kept, the rest stay 0).
    static bool TryParseVector2(std::string_view text, eng::Vec2& v);
    /// As TryParseVector2, with three parts.
    static bool TryParseVector3(std::string_view text, eng::Vec3& v);
    /// As TryParseVector2, with four parts.
    static bool TryParseVector4(std::string_view text, Vector4& v);
    /// As TryParseVector4, starting from the identity rotation (0, 0, 0, 1). The parts are taken as given,
    /// not normalised.
    static bool TryParseQuaternion(std::string_view text, eng::Quat& q);

    /// Each component rounded to `decimals` places (held within 0..15), halves to the even neighbour.
    static eng::Vec3 Vector3ToRound(eng::Vec3 v, int decimals);
    static eng::Vec2 Vector2ToRound(eng::Vec2 v, int decimals);
};
