#pragma once
#include <cstddef>
#include <string>

namespace eng {

/// Number of characters (UTF-8 code points) in `text`; Chinese notices count one per character.
size_t Utf8Length(const std::string& text);
/// Byte length of the first `characters` characters of `text` (the whole text when it has fewer).
size_t Utf8PrefixBytes(const std::string& text, size_t characters);

} // namespace eng
