/*
 * Reads numbers and ';'-separated lists out of texts, writes them back, draws random outcomes and
 * converts to and from ten-thousandths. The integer readers share one template that throws on
 * malformed text, and the list readers send each split part through it, so one bad part abandons
 * the whole list. Each chance draw seeds a generator of its own, so draws share no generator state
 * between calls.
 */
#include "game/util/MathUtils.h"

#include <openssl/rand.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/FloatText.h"
#include "engine/core/Log.h"
#include "game/util/NumberText.h"

namespace {
// Four bytes of the system's cryptographic random source, little-endian, as a seed.
uint32_t SecureSeed() {
    unsigned char bytes[4] = {};
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        eng::Log::Warning("MathUtils: the cryptographic random source failed; using std::random_device");
        return std::random_device{}();
    }
    // The bytes are widened before shifting, because a byte promoted to int could be shifted into
    // the sign bit by 24.
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

// Only the truly empty text counts as 0: a text of blanks is empty after `Bare` and throws. This
// is why "3;;4" reads as a list while "3; ;4" does not.
template <class Int> Int ParseInteger(std::string_view text) {
    if (text.empty()) return 0;
    const std::string_view digits = NumberText::Bare(text);
    Int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Range is tested before leftover characters, so an overlong number followed by letters
    // reports out of range, not a malformed integer.
    if (error == std::errc::result_out_of_range)
        throw std::out_of_range("not a " + std::to_string(sizeof(Int) * 8) + "-bit integer: \"" +
                                std::string(text) + "\"");
    // `from_chars` stops at the first character it cannot use, so "12a" parses 12 without an
    // error; comparing `end` rejects it.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
        throw std::invalid_argument("not an integer: \"" + std::string(text) + "\"");
    return value;
}

// n separators give n + 1 parts, empty ones included: "a;" gives "a" and "". The parts are views
// into `text` and must not outlive its characters.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Expects a value that is not negative; a larger one simply keeps its digits.
std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}
} // namespace

bool MathUtils::OnProbability(float value) {
    if (value >= 1.0f) return true;
    // Written as a negation so that not-a-number, which fails every comparison, also answers
    // false.
    if (!(value > 0.0f)) return false;
    std::mt19937 generator(SecureSeed());
    const int k = std::uniform_int_distribution<int>(0, 99)(generator);
    // With 0.25 the test is 25 > k, true for the 25 values 0..24. Fractions of a percent round up:
    // 0.005 gives 0.5 > k, true for k = 0 alone, a chance of 1 in 100.
    return value * 100.0f > static_cast<float>(k);
}

float MathUtils::OnProbability(int minValue, int maxValue) {
    if (maxValue <= minValue) {
        // An empty range is a caller's mistake; its start is still the answer, so play goes on.
        eng::Log::Warning("MathUtils::OnProbability: empty range " + std::to_string(minValue) + ".." +
                          std::to_string(maxValue) + " (the maximum is exclusive); answering " +
                          std::to_string(minValue));
        return static_cast<float>(minValue);
    }
    std::mt19937 generator(SecureSeed());
    // The distribution includes both ends, hence the - 1, which cannot overflow because `maxValue`
    // is greater than `minValue` here. As a float, the result is exact only up to 16777216 in
    // size.
    return static_cast<float>(std::uniform_int_distribution<int>(minValue, maxValue - 1)(generator));
}

std::string MathUtils::GetTimeStr(int second) {
    // Clamping first keeps both the quotient and the remainder from going negative.
    if (second < 0) second = 0;
    return TwoDigits(second / 60) + ":" + TwoDigits(second % 60);
}

int32_t MathUtils::Str2Int(std::string_view text) {
    return ParseInteger<int32_t>(text);
}

int64_t MathUtils::Str2Int64(std::string_view text) {
    return ParseInteger<int64_t>(text);
}

float MathUtils::Str2Float(std::string_view text) {
    if (text.empty()) return 0.0f;
    const std::string_view number = NumberText::Bare(text);
    float value = 0.0f;
    const eng::FloatText::ParseResult result = eng::FloatText::Parse(number, value);
    if (result == eng::FloatText::ParseResult::OutOfRange)
        throw std::out_of_range("number out of the float range: \"" + std::string(text) + "\"");
    if (result != eng::FloatText::ParseResult::Ok)
        throw std::invalid_argument("not a number: \"" + std::string(text) + "\"");
    return value;
}

bool MathUtils::Str2Boolean(std::string_view text) {
    if (text == "1") return true;
    // Only `text` is lowered, so `word` must be given in lower case. Blanks are not trimmed: "
    // true" is false. The cast matters because `std::tolower` is undefined for negative char
    // values.
    const auto equalsIgnoringCase = [text](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        return true;
    };
    return equalsIgnoringCase("true") || equalsIgnoringCase("yes");
}

std::vector<int32_t> MathUtils::Str2IntArray(std::string_view text) {
    // Without this check the empty text would split into one empty part and give a single 0.
    if (text.empty()) return {};
    return Str2IntList(text);
}

std::vector<int32_t> MathUtils::Str2IntList(std::string_view text) {
    std::vector<int32_t> numbers;
    for (std::string_view part : Split(text, ';'))
        numbers.push_back(Str2Int(part));
    return numbers;
}

std::vector<std::string> MathUtils::Str2StringArray(std::string_view text) {
    std::vector<std::string> parts;
    for (std::string_view part : Split(text, ';'))
        parts.emplace_back(part);
    return parts;
}

// The separator goes before every element but the first, so 3, 0, 4 gives "3;0;4", which
// `Str2IntArray` reads back.
std::string MathUtils::Array2Str(const std::vector<int32_t>& array) {
    std::string joined;
    for (size_t i = 0; i < array.size(); ++i)
        joined += (i ? ";" : "") + std::to_string(array[i]);
    return joined;
}

// Elements are not escaped: one that contains ';' reads back as several, and a single empty
// element gives the same text as no elements.
std::string MathUtils::Array2Str(const std::vector<std::string>& array) {
    std::string joined;
    for (size_t i = 0; i < array.size(); ++i)
        joined += (i ? ";" : "") + array[i];
    return joined;
}

float MathUtils::ToFloat4(float n) {
    return std::trunc(n * 10000.0f) / 10000.0f;
}

// For example 1.5 gives 15000, which the integer overload of `ToFloat4` turns back into 1.5.
int32_t MathUtils::ToInt4(float n) {
    const float scaled = std::trunc(n * 10000.0f);
    if (std::isnan(scaled)) return 0;
    // Converting a float outside the int range is undefined; hold it at the ends instead.
    if (scaled >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    // The lower end itself fits in 32 bits and is exact as a float, so including it in the test
    // changes nothing.
    if (scaled <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(scaled);
}

float MathUtils::ToFloat4(int n) {
    return static_cast<float>(n) / 10000.0f;
}
