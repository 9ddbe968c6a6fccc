#pragma once
#include <string>
#include <string_view>
#include <vector>

/// The number text forms shared by ColorUtils, VectorUtils and MathUtils.
namespace NumberText {
/// The shortest text that reads back as the same float ("0.5", "1", "-2.25").
std::string Format(float value);
/// Joins the values with ','.
std::string Join(std::initializer_list<float> values);
/// The number in `text` as the parsers read it: without blanks (spaces, tabs, line ends) at either end and
/// without a leading '+' (one before a '-' is kept, so that "+-1" stays wrong).
std::string_view Bare(std::string_view text);
/// Trims blanks from `text`, splits it at ',' and, when there are exactly `out.size()` parts, parses them
/// in order into `out` (blanks around a part allowed). False on a wrong count, and at the first part that
/// is not a number: the values parsed before it are kept, the rest untouched.
bool ParseParts(std::string_view text, std::vector<float*> out);
} // namespace NumberText
