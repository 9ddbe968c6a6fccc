/*
 * Checks colours and vectors as text in both directions, along with byte channels and rounding.
 * The parsers return whether the text fitted and write their result through a reference. A failed
 * parse still overwrites that result, with a default plus any parts read before the bad one, so
 * the tests compare the value after failures as well.
 */
#include <gtest/gtest.h>

#include "game/util/ColorUtils.h"
#include "game/util/VectorUtils.h"

TEST(ColorUtils, ChannelsFromBytes) {
    const eng::Color c = ColorUtils::GetColor(255, 0, 51, 102);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.0f);
    // Each byte is divided by 255: 51 gives 0.2 and 102 gives 0.4.
    EXPECT_FLOAT_EQ(c.b, 0.2f);
    EXPECT_FLOAT_EQ(c.a, 0.4f);
    // Without a fourth argument the colour is opaque.
    EXPECT_FLOAT_EQ(ColorUtils::GetColor(0, 0, 0).a, 1.0f);
}

TEST(ColorUtils, TextRoundTripAndMalformedTexts) {
    const eng::Color original{0.25f, 0.5f, 1.0f, 0.75f};
    EXPECT_EQ(ColorUtils::ColorToString(original), "0.25,0.5,1,0.75");
    eng::Color parsed;
    ASSERT_TRUE(ColorUtils::TryParseColor(ColorUtils::ColorToString(original), parsed));
    EXPECT_EQ(parsed, original);
    const eng::Color odd = ColorUtils::GetColor(13, 77, 201, 3);
    ASSERT_TRUE(ColorUtils::TryParseColor(ColorUtils::ColorToString(odd), parsed));
    EXPECT_EQ(parsed, odd); // the shortest text still reads back exactly

    EXPECT_FALSE(ColorUtils::TryParseColor("1,0,0", parsed));
    // The number of parts is checked before any is read. Otherwise the leading 1 would have ended
    // up in red.
    EXPECT_EQ(parsed, eng::Color::Black());
    EXPECT_FALSE(ColorUtils::TryParseColor("0.5,x,1,1", parsed));
    EXPECT_EQ(parsed, (eng::Color{0.5f, 0, 0, 1})); // read before the bad part, the rest untouched
    EXPECT_FALSE(ColorUtils::TryParseColor("", parsed));
    EXPECT_TRUE(ColorUtils::TryParseColor(" 1, 1 ,0,1\t", parsed));
    EXPECT_EQ(parsed, (eng::Color{1, 1, 0, 1}));
}

TEST(VectorUtils, ParsesTheExpectedNumberOfParts) {
    struct Case {
        const char* text;
        bool ok;
        eng::Vec3 value;
    };
    // A wrong number of parts leaves all zeros, while a bad part keeps the ones before it: "1,a,3"
    // leaves 1, 0, 0. Blanks around the text are accepted, brackets are not.
    const Case cases[] = {
        {" 1,2,3 ", true, {1, 2, 3}},  {"-1.5,0,2e1", true, {-1.5f, 0, 20}}, {"1,2", false, {0, 0, 0}},
        {"1,2,3,4", false, {0, 0, 0}}, {"1,a,3", false, {1, 0, 0}},          {"1,,3", false, {1, 0, 0}},
        {"", false, {0, 0, 0}},        {"(1,2,3)", false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Starting from 9 shows that the zeros after a failure were written by the parser.
        eng::Vec3 v{9, 9, 9};
        EXPECT_EQ(VectorUtils::TryParseVector3(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    eng::Vec2 v2{9, 9};
    EXPECT_TRUE(VectorUtils::TryParseVector2("3,4", v2));
    EXPECT_EQ(v2, eng::Vec2(3, 4));
    EXPECT_FALSE(VectorUtils::TryParseVector2("3", v2));
    EXPECT_EQ(v2, eng::Vec2(0, 0));
    Vector4 v4{9, 9, 9, 9};
    EXPECT_TRUE(VectorUtils::TryParseVector4("1,2,3,4", v4));
    EXPECT_EQ(v4, (Vector4{1, 2, 3, 4}));
    eng::Quat q{9, 9, 9, 9};
    EXPECT_FALSE(VectorUtils::TryParseQuaternion("0,0,1", q));
    EXPECT_EQ(q.x, 0.0f);
    // A failed quaternion falls back to no rotation, not to four zeros, which would not be a
    // rotation.
    EXPECT_EQ(q.w, 1.0f); // the identity rotation
}

TEST(VectorUtils, TextRoundTrips) {
    EXPECT_EQ(VectorUtils::Vector2ToString({1.5f, -2}), "1.5,-2");
    EXPECT_EQ(VectorUtils::Vector3ToString({0.1f, 2, 3}), "0.1,2,3");
    EXPECT_EQ(VectorUtils::Vector4ToString({1, 2, 3, 4}), "1,2,3,4");
    EXPECT_EQ(VectorUtils::QuaternionToString(eng::Quat{}), "0,0,0,1");
    const eng::Vec3 original{0.1f, -123.456f, 1e-7f};
    eng::Vec3 parsed;
    ASSERT_TRUE(VectorUtils::TryParseVector3(VectorUtils::Vector3ToString(original), parsed));
    EXPECT_EQ(parsed, original);
}

TEST(VectorUtils, RoundingHalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(VectorUtils::Vector2ToRound({2.5f, 3.5f}, 0), eng::Vec2(2, 4));
    EXPECT_EQ(VectorUtils::Vector2ToRound({-2.5f, 0.49f}, 0), eng::Vec2(-2, 0));
    // 0.125 and 0.375 are exact in binary, so they are true halves: 12.5 goes to 12 and 37.5 to
    // 38.
    EXPECT_EQ(VectorUtils::Vector3ToRound({0.125f, 0.375f, 1.2345f}, 2), eng::Vec3(0.12f, 0.38f, 1.23f));
    // -0.04 rounds to negative zero, which compares equal to 0.
    EXPECT_EQ(VectorUtils::Vector3ToRound({1.26f, 7, -0.004f}, 1), eng::Vec3(1.3f, 7, -0.0f));
    // Rounding to -3 places would give 0, so the 1 shows that the negative count was raised to 0.
    EXPECT_EQ(VectorUtils::Vector2ToRound({1.25f, 1}, -3), eng::Vec2(1, 1)); // held at 0 places
}
