#pragma once
#include <string>
#include <string_view>

namespace eng {

/// Locale-independent float text, the same as std::to_chars / std::from_chars give, for standard libraries
/// that lack their floating-point forms.
namespace FloatText {

enum class ParseResult { Ok, Invalid, OutOfRange };

/// Parses the whole of `text` as a decimal float ("1.5", "-2e3", "inf", "nan"); no blanks, no '+', no
/// hexadecimal. `value` is set only on Ok.
ParseResult Parse(std::string_view text, float& value);

/// The shortest text that reads back as the same float, fixed or exponent form, whichever is shorter
/// (fixed on a tie): "0.5", "100", "1e+20", "-1.5e-07".
std::string Format(float value);

} // namespace FloatText
} // namespace eng
