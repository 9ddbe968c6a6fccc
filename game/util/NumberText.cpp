/*
 * Converts between floats and comma-separated text, leaving single numbers to the engine's
 * `FloatText`. `ParseParts` trims the whole text, splits it and passes each part through `Bare`
 * before parsing, which is what allows blanks and a plus sign around each number.
 */
#include "game/util/NumberText.h"

#include "engine/core/FloatText.h"

namespace {
std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool ParseFloat(std::string_view text, float& value) {
    text = NumberText::Bare(text);
    if (text.empty()) return false;
    return eng::FloatText::Parse(text, value) == eng::FloatText::ParseResult::Ok;
}
} // namespace

std::string_view NumberText::Bare(std::string_view text) {
    text = Trim(text);
    // "+5" becomes "5", and a lone "+" becomes empty, which `ParseFloat` rejects.
    if (!text.empty() && text.front() == '+' && (text.size() < 2 || text[1] != '-')) text.remove_prefix(1);
    return text;
}

std::string NumberText::Format(float value) {
    return eng::FloatText::Format(value);
}

std::string NumberText::Join(std::initializer_list<float> values) {
    std::string text;
    for (float value : values) {
        // Testing the text written so far avoids a leading comma: 1 and 0.5 give "1,0.5".
        if (!text.empty()) text += ',';
        text += Format(value);
    }
    return text;
}

bool NumberText::ParseParts(std::string_view text, std::vector<float*> out) {
    text = Trim(text);
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(','); at != std::string_view::npos; at = text.find(',', start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    // The count is checked before anything is parsed, so a mismatch writes nothing. Every pointer
    // in `out` must be valid, since each is dereferenced unchecked.
    if (parts.size() != out.size()) return false;
    for (size_t i = 0; i < parts.size(); ++i)
        if (!ParseFloat(parts[i], *out[i])) return false;
    return true;
}
