#pragma once
#include <cstddef>
#include <string>

namespace eng {

/// The attributes of an SVG element's opening tag (`<svg width="640" viewBox="0 0 640 360"`), as the
/// picture loaders read them: a name stands after a blank, its value in single or double quotes.
namespace SvgTag {
/// Where attribute `name` starts in `tag` and where its quoted value ends (one past the closing quote);
/// false when the tag has no such attribute.
bool Find(const std::string& tag, const std::string& name, size_t& start, size_t& end);
/// The value of attribute `name` without its quotes; empty when the tag has none.
std::string Value(const std::string& tag, const std::string& name);
} // namespace SvgTag

} // namespace eng
