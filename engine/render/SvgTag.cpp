/*
 * Attribute lookup in the raw text of an opening tag: both public functions share one scan, which
 * reports where the name and the two quotes stand, and cut their result from those positions.
 */
#include "engine/render/SvgTag.h"

#include <cctype>

namespace eng {

namespace {

bool Space(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Where the attribute starts, where its value's opening quote is and where its closing one is.
bool Locate(const std::string& tag, const std::string& name, size_t& start, size_t& open, size_t& close) {
    for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        // The blank before the name rules out longer names that end in it: looking for width in
        // `<svg stroke-width="2" width="640"` passes over the first hit, which follows a hyphen,
        // and takes the second.
        if (at == 0 || !Space(tag[at - 1])) continue;
        size_t i = at + name.size();
        while (i < tag.size() && Space(tag[i]))
            ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && Space(tag[i]))
            ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        close = tag.find(tag[i], i + 1);
        if (close == std::string::npos) return false;
        start = at;
        open = i;
        return true;
    }
    return false;
}

} // namespace

bool SvgTag::Find(const std::string& tag, const std::string& name, size_t& start, size_t& end) {
    size_t open = 0, close = 0;
    if (!Locate(tag, name, start, open, close)) return false;
    end = close + 1;
    return true;
}

std::string SvgTag::Value(const std::string& tag, const std::string& name) {
    size_t start = 0, open = 0, close = 0;
    if (!Locate(tag, name, start, open, close)) return {};
    return tag.substr(open + 1, close - open - 1);
}

} // namespace eng
