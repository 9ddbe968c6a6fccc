/*
 * Pins down the helpers of MathUtils: random draws, minute and second texts, parsing and joining,
 * and cutting to four decimal places. Draws are judged by bounds and by the values seen, not by a
 * fixed sequence. Where a helper warns through the log, the captured log is cleared first, so that
 * the count belongs to the calls under test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/util/MathUtils.h"

TEST(MathUtils, ProbabilityAtTheEndsIsCertainAndInBetweenIsAFairDraw) {
    int hits = 0;
    // The certain cases are repeated along with the fair one, because a draw that is only nearly
    // certain could pass a single try.
    for (int i = 0; i < 2000; ++i) {
        EXPECT_TRUE(MathUtils::OnProbability(1.2f));
        EXPECT_TRUE(MathUtils::OnProbability(1.0f));
        EXPECT_FALSE(MathUtils::OnProbability(-1.0f));
        EXPECT_FALSE(MathUtils::OnProbability(0.0f));
        hits += MathUtils::OnProbability(0.5f) ? 1 : 0;
    }
    // NaN compares false with every number, so it fits neither end of the range and needs an
    // answer of its own: no hit.
    EXPECT_FALSE(MathUtils::OnProbability(std::numeric_limits<float>::quiet_NaN()));
    // 2000 fair draws: 1000 expected, standard deviation about 22; these bounds are 9 deviations wide.
    EXPECT_GT(hits, 800);
    EXPECT_LT(hits, 1200);
}

TEST(MathUtils, RangeDrawStaysInsideTheHalfOpenRange) {
    eng::Log::ClearCaptured();
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 500; ++i) {
        const float v = MathUtils::OnProbability(3, 6);
        EXPECT_TRUE(v == 3.0f || v == 4.0f || v == 5.0f) << v;
        sawLow |= v == 3.0f;
        sawHigh |= v == 5.0f;
    }
    // The chance that 500 fair draws miss one of three values is (2/3)^500, practically zero.
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
    EXPECT_EQ(eng::Log::Count(eng::LogLevel::Warning), 0);
}

TEST(MathUtils, AnEmptyRangeAnswersItsStartAndSaysSo) {
    // Equal bounds leave nothing to draw from in a half-open range, and reversed bounds count as
    // empty too.
    const std::pair<int, int> cases[] = {{7, 7}, {9, 2}, {-1, -3}};
    for (const auto& [low, high] : cases) {
        eng::Log::ClearCaptured();
        EXPECT_EQ(MathUtils::OnProbability(low, high), static_cast<float>(low));
        EXPECT_EQ(eng::Log::Count(eng::LogLevel::Warning), 1) << low << ".." << high;
        EXPECT_TRUE(eng::Log::Contains("empty range " + std::to_string(low) + ".." + std::to_string(high)))
            << eng::Log::Captured();
    }
}

TEST(MathUtils, RandomObjectPicksAnElementOrNothing) {
    const std::vector<std::string> none;
    EXPECT_EQ(MathUtils::RandomObject(none), nullptr);
    const std::vector<int> list = {4, 5, 6};
    for (int i = 0; i < 50; ++i) {
        const int* picked = MathUtils::RandomObject(list);
        ASSERT_NE(picked, nullptr);
        // The answer points into the list itself, not at a copy, so it is valid only as long as
        // the list's storage is.
        EXPECT_TRUE(picked >= list.data() && picked < list.data() + list.size());
    }
}

TEST(MathUtils, TimeTextIsMinutesAndSecondsWithLeadingZeros) {
    // 75 s is 1 * 60 + 15. Minutes never roll over into hours, so 6000 s reads 100:00, and
    // negative times are shown as zero.
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"},   {59, "00:59"},  {75, "01:15"},    {600, "10:00"},
        {610, "10:10"}, {725, "12:05"}, {6000, "100:00"}, {-5, "00:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(MathUtils::GetTimeStr(seconds), text) << seconds;
}

TEST(MathUtils, TextsToNumbers) {
    EXPECT_EQ(MathUtils::Str2Int(""), 0);
    EXPECT_EQ(MathUtils::Str2Int("42"), 42);
    EXPECT_EQ(MathUtils::Str2Int(" -7 "), -7);
    EXPECT_EQ(MathUtils::Str2Int("+5"), 5);
    // The lowest value has no positive counterpart in 32 bits, so a parser that reads the digits
    // as an int32_t and then negates would fail here.
    EXPECT_EQ(MathUtils::Str2Int("-2147483648"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(MathUtils::Str2Int64("9000000000"), 9000000000LL);
    EXPECT_EQ(MathUtils::Str2Int64(""), 0);
    EXPECT_FLOAT_EQ(MathUtils::Str2Float("1.5"), 1.5f);
    EXPECT_FLOAT_EQ(MathUtils::Str2Float("-2e3"), -2000.0f);
    EXPECT_EQ(MathUtils::Str2Float(""), 0.0f);

    // The whole text must be a decimal number: nothing may be left over, as in "12x". A lone blank
    // is an error, although empty text counts as 0.
    for (const char* bad : {"abc", "1.5", "12x", " ", "+", "+-1", "0x10"})
        EXPECT_THROW(MathUtils::Str2Int(bad), std::invalid_argument) << bad;
    // A well-formed number that does not fit throws a different exception from malformed text, so
    // callers can tell them apart.
    EXPECT_THROW(MathUtils::Str2Int("2147483648"), std::out_of_range);
    EXPECT_THROW(MathUtils::Str2Int64("99999999999999999999"), std::out_of_range);
    for (const char* bad : {"one", "1,5", "1.5.2", " "})
        EXPECT_THROW(MathUtils::Str2Float(bad), std::invalid_argument) << bad;
}

TEST(MathUtils, TextsToBooleans) {
    // Only 1, true and yes count as true, in upper or lower case. Blanks are not trimmed, and
    // other text is false instead of an error.
    const std::pair<const char*, bool> cases[] = {
        {"1", true}, {"true", true},   {"TRUE", true}, {"Yes", true},    {"yEs", true},   {"0", false},
        {"", false}, {"false", false}, {"no", false},  {" true", false}, {"yes!", false}, {"11", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(MathUtils::Str2Boolean(text), expected) << text;
}

TEST(MathUtils, ListsSplitAtSemicolonsAndJoinBack) {
    EXPECT_TRUE(MathUtils::Str2IntArray("").empty());
    // The two functions differ on empty text: the array form gives no elements, the list form a
    // single 0. An empty part inside a list is 0 in the array form.
    EXPECT_EQ(MathUtils::Str2IntList(""), (std::vector<int32_t>{0}));
    EXPECT_EQ(MathUtils::Str2IntArray("3;;4"), (std::vector<int32_t>{3, 0, 4}));
    EXPECT_EQ(MathUtils::Str2IntList("1;2;3"), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(MathUtils::Str2IntArray("5;"), (std::vector<int32_t>{5, 0}));
    EXPECT_THROW(MathUtils::Str2IntArray("1;x"), std::invalid_argument);
    EXPECT_EQ(MathUtils::Str2StringArray("a;;b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(MathUtils::Str2StringArray(""), (std::vector<std::string>{""}));

    EXPECT_EQ(MathUtils::Array2Str(std::vector<int32_t>{1, 2, 3}), "1;2;3");
    EXPECT_EQ(MathUtils::Array2Str(std::vector<int32_t>{}), "");
    EXPECT_EQ(MathUtils::Array2Str(std::vector<std::string>{"a", "b"}), "a;b");
    // An empty list does not survive a round trip: it joins to "", which splits back into one
    // empty string.
    EXPECT_EQ(MathUtils::Array2Str(std::vector<std::string>{}), "");
    const std::vector<int32_t> roundTrip = {-1, 0, 2147483647};
    EXPECT_EQ(MathUtils::Str2IntArray(MathUtils::Array2Str(roundTrip)), roundTrip);
}

TEST(MathUtils, FourDecimalPlacesAreCutTowardsZero) {
    // 1.23456 * 10000 is 12345.6, cut to 12345. Rounding would give 12346, and rounding down would
    // turn the negative case into -12346.
    EXPECT_FLOAT_EQ(MathUtils::ToFloat4(1.23456f), 1.2345f);
    EXPECT_FLOAT_EQ(MathUtils::ToFloat4(-1.23456f), -1.2345f);
    EXPECT_FLOAT_EQ(MathUtils::ToFloat4(2.0f), 2.0f);
    EXPECT_EQ(MathUtils::ToInt4(1.23456f), 12345);
    EXPECT_EQ(MathUtils::ToInt4(-1.23456f), -12345);
    EXPECT_EQ(MathUtils::ToInt4(1e30f), std::numeric_limits<int32_t>::max()); // held, not undefined
    EXPECT_EQ(MathUtils::ToInt4(std::numeric_limits<float>::quiet_NaN()), 0);
    // A whole number is taken as a count of ten-thousandths: 12345 / 10000 is 1.2345.
    EXPECT_FLOAT_EQ(MathUtils::ToFloat4(12345), 1.2345f);
    EXPECT_FLOAT_EQ(MathUtils::ToFloat4(-5), -0.0005f);
}
