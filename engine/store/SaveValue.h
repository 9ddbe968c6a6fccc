#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace eng {

/// One saved value. The alternative held is the value's type, recorded in its file.
using SaveValue = std::variant<int32_t, bool, float, std::string>;

/// The type byte written into a save file. The numbers are part of the file format: never renumber.
enum class SaveValueType : uint8_t { Int32 = 1, Bool = 2, Float = 3, Text = 4 };

/// The type tag of the alternative a value holds.
SaveValueType TypeOf(const SaveValue& value);

/// A short English name of the type, for log lines ("int32", "bool", "float", "text").
std::string_view TypeName(SaveValueType type);

/// The type tag that stands for the C++ type T (one of int32_t, bool, float, std::string).
template <class T> constexpr SaveValueType SaveValueTypeOf() {
    if constexpr (std::is_same_v<T, int32_t>)
        return SaveValueType::Int32;
    else if constexpr (std::is_same_v<T, bool>)
        return SaveValueType::Bool;
    else if constexpr (std::is_same_v<T, float>)
        return SaveValueType::Float;
    else {
        static_assert(std::is_same_v<T, std::string>, "saved values are int32_t, bool, float or std::string");
        return SaveValueType::Text;
    }
}

} // namespace eng
