#pragma once

namespace eng {

/// Up to four floats: what one tween interpolates (an axis, a vector, a colour).
struct TweenValue {
    float v[4] = {0, 0, 0, 0};
    TweenValue operator+(const TweenValue& o) const {
        return {{v[0] + o.v[0], v[1] + o.v[1], v[2] + o.v[2], v[3] + o.v[3]}};
    }
    TweenValue operator-(const TweenValue& o) const {
        return {{v[0] - o.v[0], v[1] - o.v[1], v[2] - o.v[2], v[3] - o.v[3]}};
    }
    TweenValue operator*(float s) const { return {{v[0] * s, v[1] * s, v[2] * s, v[3] * s}}; }
};

} // namespace eng
