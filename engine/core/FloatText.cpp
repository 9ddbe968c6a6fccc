/*
 * Turns floats into their shortest round-trip decimal text and back by way of the C library. Parse
 * first rejects spellings that strtof would take but this format bans, then requires strtof to
 * consume the whole string. Format searches for the fewest digits that survive a round trip,
 * builds a fixed and an exponent form from them and returns the shorter.
 */
#include "engine/core/FloatText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng::FloatText {

ParseResult Parse(std::string_view text, float& value) {
    if (text.empty() || text.size() > 256) return ParseResult::Invalid;
    // Looks past one leading minus; a lone "-" stays as it is and fails the check below.
    const char first = text.front() == '-' && text.size() > 1 ? text[1] : text.front();
    if (!(first == '.' || (first >= '0' && first <= '9') || first == 'i' || first == 'I' || first == 'n' ||
          first == 'N'))
        return ParseResult::Invalid; // blanks, '+', a second sign
    if (text.find_first_of("xX") != std::string_view::npos) return ParseResult::Invalid;
    const std::string copy(text);
    char* end = nullptr;
    // strtof leaves errno alone on success, so an older ERANGE must be cleared first.
    errno = 0;
    const float parsed = std::strtof(copy.c_str(), &end);
    // Stops short of the end on trailing text and on an embedded null.
    if (end != copy.c_str() + copy.size()) return ParseResult::Invalid;
    // Too large, or too small to be anything but zero (subnormal results are fine).
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0)) return ParseResult::OutOfRange;
    value = parsed;
    return ParseResult::Ok;
}

std::string Format(float value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // signbit also catches negative zero, which gives "-0".
    const std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0) return sign + "0";
    // The fewest significant digits that read back as the same float.
    char buffer[48];
    int precision = 1;
    // Nine significant digits identify any float, so that precision needs no test.
    for (; precision < 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(std::fabs(value)));
        if (std::strtof(buffer, nullptr) == std::fabs(value)) break;
    }
    // Needed when no shorter form matched: the buffer then still holds eight digits.
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(std::fabs(value)));
    const std::string e(buffer);
    const size_t mark = e.find('e');
    std::string digits;
    for (size_t i = 0; i < mark; ++i)
        if (e[i] != '.') digits += e[i];
    const int exponent = std::atoi(e.c_str() + mark + 1);
    const int count = static_cast<int>(digits.size());

    std::string scientific = digits.substr(0, 1);
    if (count > 1) scientific += "." + digits.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += exp;

    std::string fixed;
    // For 0.05 the digits are "5" and the exponent is -2, so one zero is inserted: "0.05".
    if (exponent < 0)
        fixed = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    else if (count <= exponent + 1) {
        // Every float this large is a whole number: its exact digits, as std::to_chars writes them.
        std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(std::fabs(value)));
        fixed = buffer;
    }
    else
        fixed = digits.substr(0, static_cast<size_t>(exponent + 1)) + "." +
                digits.substr(static_cast<size_t>(exponent + 1));
    // 10000 ties with 1e+04 at five characters and stays fixed; 100000 becomes 1e+05.
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

} // namespace eng::FloatText
