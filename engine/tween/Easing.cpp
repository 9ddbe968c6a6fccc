/*
 * Computes easing curves and picks one by its Ease value. Each curve takes progress t from 0 to 1
 * and gives the eased share, about 0 at the start and 1 at the end; back and elastic curves leave
 * that range on the way. Several families define only the in-curve and derive the others by
 * mirroring, while bounce starts from its out-curve. Evaluate does not clamp t.
 */
#include "engine/tween/Easing.h"

#include <cmath>

#include "engine/core/Math.h"

namespace eng {
namespace easing {

namespace {
constexpr float kBack = 1.70158f; // the classic overshoot of about 10 %
// InOut halves the height of each half, which would halve the overshoot too; the larger constant
// brings it back to about 10 %.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f; // fraction of the duration per oscillation

// Mirrors an in-curve into its out- and in-out forms, so each family is written once.
template <float (*In)(float)> float Out(float t) {
    // Turns the curve half a turn about (0.5, 0.5): for InQuad, t = 0.25 gives 1 - 0.75 * 0.75 =
    // 0.4375.
    return 1.0f - In(1.0f - t);
}
template <float (*In)(float)> float InOut(float t) {
    // Both halves meet at 0.5. With InQuad, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return t < 0.5f ? In(t * 2.0f) * 0.5f : 1.0f - In((1.0f - t) * 2.0f) * 0.5f;
}
} // namespace

float Linear(float t) {
    return t;
}

float InSine(float t) {
    return 1.0f - std::cos(t * kPi * 0.5f);
}
float OutSine(float t) {
    return std::sin(t * kPi * 0.5f);
}
float InOutSine(float t) {
    return -0.5f * (std::cos(kPi * t) - 1.0f);
}

float InQuad(float t) {
    return t * t;
}
float OutQuad(float t) {
    return Out<InQuad>(t);
}
float InOutQuad(float t) {
    return InOut<InQuad>(t);
}

float InCubic(float t) {
    return t * t * t;
}
float OutCubic(float t) {
    return Out<InCubic>(t);
}
float InOutCubic(float t) {
    return InOut<InCubic>(t);
}

float InQuart(float t) {
    return t * t * t * t;
}
float OutQuart(float t) {
    return Out<InQuart>(t);
}
float InOutQuart(float t) {
    return InOut<InQuart>(t);
}

float InQuint(float t) {
    return t * t * t * t * t;
}
float OutQuint(float t) {
    return Out<InQuint>(t);
}
float InOutQuint(float t) {
    return InOut<InQuint>(t);
}

// Exact ends: the exponential never reaches 0 or 1 by itself.
float InExpo(float t) {
    // Without the test, t = 0 would give 2^-10, about 0.001, and the motion would start with a
    // small jump.
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}
float OutExpo(float t) {
    return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
}
float InOutExpo(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return InOut<InExpo>(t);
}

float InCirc(float t) {
    // The max keeps the root from turning into NaN when t lies outside -1..1.
    return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}
float OutCirc(float t) {
    return Out<InCirc>(t);
}
float InOutCirc(float t) {
    return InOut<InCirc>(t);
}

float InBack(float t) {
    // Negative until t = kBack / (kBack + 1), about 0.63, which is the pull backwards before the
    // move.
    return t * t * ((kBack + 1.0f) * t - kBack);
}
float OutBack(float t) {
    return Out<InBack>(t);
}
float InOutBack(float t) {
    // InBack has kBack built in, so the shared InOut cannot be used with the larger constant.
    auto in = [](float u) { return u * u * ((kBackInOut + 1.0f) * u - kBackInOut); };
    return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

float InElastic(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // A quarter period of shift puts the sine at -1 when t = 1, so the formula runs into the
    // guarded end value 1 without a step.
    constexpr float s = kElasticPeriod / 4.0f;
    return -std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.0f - s) * (2.0f * kPi) / kElasticPeriod);
}
float OutElastic(float t) {
    return Out<InElastic>(t);
}
float InOutElastic(float t) {
    return InOut<InElastic>(t);
}

float OutBounce(float t) {
    // Four parabolas that touch 1 at t = 1/d, 2/d, 2.5/d and 1. n is d squared, so the first arc
    // reaches exactly n / (d * d) = 1; the later ones dip to 0.75, 0.9375 and 0.984375, their
    // added constants.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}
float InOutBounce(float t) {
    return InOut<InBounce>(t);
}

} // namespace easing

float Evaluate(Ease ease, float t) {
    using namespace easing;
    switch (ease) {
    case Ease::Linear:
        return Linear(t);
    case Ease::InSine:
        return InSine(t);
    case Ease::OutSine:
        return OutSine(t);
    case Ease::InOutSine:
        return InOutSine(t);
    case Ease::InQuad:
        return InQuad(t);
    case Ease::OutQuad:
        return OutQuad(t);
    case Ease::InOutQuad:
        return InOutQuad(t);
    case Ease::InCubic:
        return InCubic(t);
    case Ease::OutCubic:
        return OutCubic(t);
    case Ease::InOutCubic:
        return InOutCubic(t);
    case Ease::InQuart:
        return InQuart(t);
    case Ease::OutQuart:
        return OutQuart(t);
    case Ease::InOutQuart:
        return InOutQuart(t);
    case Ease::InQuint:
        return InQuint(t);
    case Ease::OutQuint:
        return OutQuint(t);
    case Ease::InOutQuint:
        return InOutQuint(t);
    case Ease::InExpo:
        return InExpo(t);
    case Ease::OutExpo:
        return OutExpo(t);
    case Ease::InOutExpo:
        return InOutExpo(t);
    case Ease::InCirc:
        return InCirc(t);
    case Ease::OutCirc:
        return OutCirc(t);
    case Ease::InOutCirc:
        return InOutCirc(t);
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return OutBack(t);
    case Ease::InOutBack:
        return InOutBack(t);
    case Ease::InElastic:
        return InElastic(t);
    case Ease::OutElastic:
        return OutElastic(t);
    case Ease::InOutElastic:
        return InOutElastic(t);
    case Ease::InBounce:
        return InBounce(t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return InOutBounce(t);
    }
    // A number that names no enumerator ends up here and moves linearly.
    return t;
}

} // namespace eng
