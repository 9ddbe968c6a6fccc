// The float text helpers must give exactly what std::to_chars / std::from_chars give (where the standard
// library has them), so that saved texts and shown numbers stay the same on every platform.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>

#include "engine/core/FloatText.h"

using eng::FloatText::Format;
using eng::FloatText::Parse;
using eng::FloatText::ParseResult;

namespace {
// Without a precision, to_chars writes the shortest text that reads back as the same float. It
// adds no terminating zero, so the length comes from `end`.
std::string StdFormat(float v) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, end);
}
} // namespace

TEST(FloatTextTest, FormatsLikeToChars) {
    // Covers both notations, both zeros, the smallest subnormal (1e-45), the smallest normal and
    // the largest float.
    const float fixed[] = {
        0.5f,   1.0f,          -2.25f,          100.0f,  0.1f,  1e6f,       1.2e6f,     123456.0f,
        1e20f,  1.5e-7f,       0.001f,          0.0001f, 85.0f, -100.0f,    3.14159f,   16777216.0f,
        1e-45f, 3.4028235e38f, 1.17549435e-38f, 0.0f,    -0.0f, 1234567.0f, 12345678.0f};
    for (float v : fixed)
        EXPECT_EQ(Format(v), StdFormat(v)) << v;
    // The fixed seed gives the same sequence in each run, so a failure can be repeated from the
    // printed bits.
    std::mt19937 rng(7);
    for (int i = 0; i < 20000; ++i) {
        uint32_t bits = rng();
        float v;
        // Random bits, unlike random values from a range, reach all exponents from subnormal to
        // huge.
        std::memcpy(&v, &bits, sizeof v);
        // Infinities and NaNs, about one pattern in 256, are skipped here; the infinities are
        // checked after the loop.
        if (!std::isfinite(v)) continue;
        ASSERT_EQ(Format(v), StdFormat(v)) << bits;
    }
    EXPECT_EQ(Format(INFINITY), "inf");
    EXPECT_EQ(Format(-INFINITY), "-inf");
}

TEST(FloatTextTest, ParsesLikeFromChars) {
    struct Case {
        const char* text;
        ParseResult result;
        float value;
    };
    // 1e50 is above the largest float (about 3.4e38) and 1e-50 is below the smallest subnormal, so
    // both are out of range; 1e-40 is subnormal and still valid.
    const Case cases[] = {
        {"1.5", ParseResult::Ok, 1.5f},       {"-2e3", ParseResult::Ok, -2000.0f},
        {".5", ParseResult::Ok, 0.5f},        {"7", ParseResult::Ok, 7.0f},
        {"", ParseResult::Invalid, 0},        {"+1", ParseResult::Invalid, 0},
        {" 1", ParseResult::Invalid, 0},      {"1 ", ParseResult::Invalid, 0},
        {"1.5x", ParseResult::Invalid, 0},    {"0x10", ParseResult::Invalid, 0},
        {"--1", ParseResult::Invalid, 0},     {"abc", ParseResult::Invalid, 0},
        {"1e50", ParseResult::OutOfRange, 0}, {"1e-50", ParseResult::OutOfRange, 0},
        {"1e-40", ParseResult::Ok, 1e-40f},
    };
    for (const Case& c : cases) {
        // No case expects -123, so a Parse that returned Ok without storing a value would be
        // noticed.
        float v = -123;
        EXPECT_EQ(Parse(c.text, v), c.result) << c.text;
        if (c.result == ParseResult::Ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
        float stdValue = 0;
        auto [end, error] = std::from_chars(c.text, c.text + std::strlen(c.text), stdValue);
        // from_chars succeeds on "1.5x" and stops at the x, so the end has to be compared too.
        const bool stdOk = error == std::errc{} && end == c.text + std::strlen(c.text);
        if (c.text[0] != '+' && c.text[0] != ' ' && std::strncmp(c.text, "0x", 2) != 0) {
            EXPECT_EQ(stdOk, c.result == ParseResult::Ok) << c.text;
        }
    }
    float v = 0;
    EXPECT_EQ(Parse("inf", v), ParseResult::Ok);
    EXPECT_TRUE(std::isinf(v));
    std::mt19937 rng(11);
    for (int i = 0; i < 5000; ++i) {
        uint32_t bits = rng();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (!std::isfinite(f)) continue;
        // The shortest text must lead back to the very same float, hence the exact comparison
        // below.
        const std::string text = StdFormat(f);
        float back = 0;
        ASSERT_EQ(Parse(text, back), ParseResult::Ok) << text;
        ASSERT_EQ(back, f) << text;
    }
}
