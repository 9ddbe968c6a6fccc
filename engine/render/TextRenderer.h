#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class Texture;

/// Text with SDL_ttf in the font for "WenQuanYi Micro Hei" (Chinese and Latin), found by FontLocator.h.
/// Lines are laid out here (breaking at spaces, or between CJK characters) and every line is rendered
/// once in white per (text, size) and tinted when drawn. Engine-internal: drawing goes through Graphics.
class TextRenderer {
public:
    struct Line {
        std::string text;
        float width = 0;
    };
    struct Layout {
        std::vector<Line> lines;
        float width = 0, height = 0, lineHeight = 0;
    };

    /// The font at a pixel size (opened once per size, starting SDL_ttf with the first); nullptr when no
    /// font is available (logged once).
    static TTF_Font* Font(int px);
    /// How many fonts are open.
    static int OpenFonts();
    /// Lines of `utf8` at `px`, wrapped to `wrapWidth` when > 0. The reference stays valid until the
    /// next call (layouts are cached).
    static const Layout& LayoutText(const std::string& utf8, int px, float wrapWidth);
    /// The white picture of one line, nullptr without a renderer or for empty lines. Each tint class
    /// (TintClass) has a picture of its own: the software renderer prepares a picture's copy for the way
    /// it is tinted, and a line drawn in two ways in one frame (an outline under its text) would have
    /// it prepared again, with an allocation, at every change.
    static const Texture* LineTexture(const std::string& line, int px, int tintClass = 0);
    /// 0 for a tint that leaves the colour and alpha as they are, else which of them it changes (1: colour,
    /// 2: alpha, 3: both).
    static int TintClass(Color tint);
    /// Pixel size used for a requested size.
    static int PixelSize(float fontPx);
    /// Drops line pictures not drawn for a while (called once a frame): a text that faded in keeps only
    /// the picture of the way it is tinted now, and a closed panel's lines go with it.
    static void EndFrame();
    /// Pixels held by line pictures now.
    static size_t LinePixels();
    /// Closes the fonts, stops SDL_ttf and drops every cache; text used afterwards starts them again.
    static void Shutdown();
};

} // namespace eng
