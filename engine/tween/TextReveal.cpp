/*
 * Counts and cuts UTF-8 text at character boundaries by skipping continuation bytes.
 */
#include "engine/tween/TextReveal.h"

namespace eng {

namespace {
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
} // namespace

size_t Utf8Length(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if (!IsContinuation(c)) ++n;
    return n;
}

size_t Utf8PrefixBytes(const std::string& text, size_t characters) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
        // Stopping at the next lead byte keeps trailing bytes: for C3 A9 61, one character gives
        // 2.
        if (seen == characters) return i;
        ++seen;
    }
    return text.size();
}

} // namespace eng
