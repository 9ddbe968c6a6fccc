#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"

/// Colours from 0..255 channels and to and from their text form "r,g,b,a" (channels 0..1).
class ColorUtils {
public:
    /// Each channel / 255.
    static eng::Color GetColor(int r, int g, int b, int a);
    /// Each channel / 255, alpha 1.
    static eng::Color GetColor(int r, int g, int b);
    /// The four channels r, g, b, a joined with ','.
    static std::string ColorToString(const eng::Color& color);
    /// Sets `color` to black (0, 0, 0, 1), then reads four ','-separated numbers from the trimmed text.
    /// False on a wrong count or a part that is not a number (channels read before it are kept).
    static bool TryParseColor(std::string_view text, eng::Color& color);
};
