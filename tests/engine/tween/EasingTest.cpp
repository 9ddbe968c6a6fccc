/*
 * Pins the easing curves by sampling Evaluate at chosen times: the default curve, the end points
 * of a range of curves, midway values, and the curves that leave the 0 to 1 range.
 */
#include <gtest/gtest.h>

#include "engine/tween/Easing.h"

using eng::Ease;

TEST(Easing, DefaultIsOutQuad) {
    EXPECT_EQ(eng::kDefaultEase, Ease::OutQuad);
    // Out-quad is 1 - (1 - t)², so t = 0.25 gives 1 - 0.5625 = 0.4375.
    struct Case {
        float t, expected;
    } cases[] = {{0.0f, 0.0f}, {0.25f, 0.4375f}, {0.5f, 0.75f}, {0.75f, 0.9375f}, {1.0f, 1.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(eng::Evaluate(eng::kDefaultEase, c.t), c.expected) << "t=" << c.t;
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The loop casts integers back to Ease, so it covers only values numbered from Linear to
    // InOutBounce; an ease outside that range needs its own check.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        Ease ease = static_cast<Ease>(e);
        EXPECT_NEAR(eng::Evaluate(ease, 0.0f), 0.0f, 1e-5f) << "ease " << e;
        EXPECT_NEAR(eng::Evaluate(ease, 1.0f), 1.0f, 1e-5f) << "ease " << e;
    }
}

// In-out curves are sampled on both halves: InOutQuad gives 2 · 0.25² = 0.125 at 0.25 and,
// mirrored, 1 - 0.125 = 0.875 at 0.75.
TEST(Easing, ShapesOfTheFamilies) {
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},     {Ease::InQuad, 0.5f, 0.25f},      {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},  {Ease::OutBounce, 1.0f, 1.0f},    {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InQuart, 0.5f, 0.0625f}, {Ease::InQuint, 0.5f, 0.03125f},  {Ease::OutExpo, 0.5f, 0.96875f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(eng::Evaluate(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease);
    // Back overshoots the end on the way (in-out-back drops the sample vehicle a little past its mark).
    EXPECT_LT(eng::Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(eng::Evaluate(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_LT(eng::Evaluate(Ease::InOutBack, 0.1f), 0.0f);
    EXPECT_GT(eng::Evaluate(Ease::OutElastic, 0.1f), 1.0f);
}
