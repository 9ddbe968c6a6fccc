/*
 * Gathers the ASCII digits of a text wherever they stand, then optionally reads them as one
 * number.
 */
#include "game/util/CommonUtils.h"

#include <charconv>

std::string CommonUtils::FilterStringToStringNum(std::string_view text) {
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9') digits.push_back(c);
    return digits;
}

// A minus sign is filtered out with everything else, so "A-05" gives 5; "2147483648" overflows and
// is absent.
std::optional<int32_t> CommonUtils::FilterStringToIntNum(std::string_view text) {
    const std::string digits = FilterStringToStringNum(text);
    if (digits.empty()) return std::nullopt;
    int32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}
