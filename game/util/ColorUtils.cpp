/*
 * Scales integer channels linearly into 0..1 without clamping (300 gives about 1.18), and leaves
 * the text form to NumberText.
 */
#include "game/util/ColorUtils.h"

#include "game/util/NumberText.h"

eng::Color ColorUtils::GetColor(int r, int g, int b, int a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

eng::Color ColorUtils::GetColor(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

std::string ColorUtils::ColorToString(const eng::Color& color) {
    return NumberText::Join({color.r, color.g, color.b, color.a});
}

bool ColorUtils::TryParseColor(std::string_view text, eng::Color& color) {
    // Black is set first so that a wrong count, such as "0.5,1", still leaves defined channels.
    color = eng::Color::Black();
    return NumberText::ParseParts(text, {&color.r, &color.g, &color.b, &color.a});
}
