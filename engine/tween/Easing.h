#pragma once
#include <cstdint>

namespace eng {

/// The easing curves a tween can follow. Each maps the normalised time t (0..1) to progress, 0 at t = 0
/// and 1 at t = 1; back and elastic overshoot in between.
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The ease of every tween that names none: out-quad (fast start, gentle arrival). Sequences are the
/// exception: their own timeline is linear unless given an ease, so their steps keep their stated times.
constexpr Ease kDefaultEase = Ease::OutQuad;

/// Progress of `ease` at normalised time t (0..1).
float Evaluate(Ease ease, float t);

/// The curves themselves: pure functions of the normalised time.
namespace easing {
float Linear(float t);
float InSine(float t);
float OutSine(float t);
float InOutSine(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float InCubic(float t);
float OutCubic(float t);
float InOutCubic(float t);
float InQuart(float t);
float OutQuart(float t);
float InOutQuart(float t);
float InQuint(float t);
float OutQuint(float t);
float InOutQuint(float t);
float InExpo(float t);
float OutExpo(float t);
float InOutExpo(float t);
float InCirc(float t);
float OutCirc(float t);
float InOutCirc(float t);
float InBack(float t);
float OutBack(float t);
float InOutBack(float t);
float InElastic(float t);
float OutElastic(float t);
float InOutElastic(float t);
float InBounce(float t);
float OutBounce(float t);
float InOutBounce(float t);
} // namespace easing

} // namespace eng
