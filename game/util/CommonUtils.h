#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The game's general conversions between texts and numbers.
/// The digit filters are defined in CommonUtilsFilter.cpp.
class CommonUtils {
public:
    /// Only the ASCII digits "0"-"9" of `text`, in their order: "Level00" gives "00", "Wheel00_1" gives
    /// "001", a text without digits gives "".
    static std::string FilterStringToStringNum(std::string_view text);

    /// `FilterStringToStringNum(text)` read as a decimal number, leading zeros ignored: "Level03" gives 3.
    /// Absent when the text has no digits or its digits exceed the 32-bit signed range.
    static std::optional<int32_t> FilterStringToIntNum(std::string_view text);
};
