#include "engine/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "engine/core/FirstUses.h"
#include "engine/core/Log.h"
#include "engine/render/DrawPasses.h"
#include "engine/render/FontLocator.h"
#include "engine/render/Graphics.h"
#include "engine/render/NativeTexture.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {

// Frames a line picture survives without being drawn.
constexpr uint64_t kUnusedFrames = 120;

// A line's picture with the renderer generation it was made for: when the current generation
// differs, LineTexture renders it again. `lastUsed` is in the frames that EndFrame counts.
struct CachedLine {
    std::unique_ptr<Texture> texture;
    uint32_t generation = 0;
    uint64_t lastUsed = 0;
};

struct TextState {
    bool triedFont = false;
    bool startedTtf = false; // SDL_ttf was started here for the fonts, and stops with them
    std::string fontFile;
    std::unordered_map<int, TTF_Font*> fonts;
    std::unordered_map<std::string, TextRenderer::Layout> layouts;
    // Wrapped texts that needed no break, by size and words: the same layout serves every wrap width
    // from `fitsFrom` on (a box that grows in a tween lays its words out once).
    struct Unbroken {
        float fitsFrom = 0;
        TextRenderer::Layout layout;
    };
    std::unordered_map<std::string, Unbroken> unbroken;
    std::unordered_map<std::string, CachedLine> lines;
    uint64_t frame = 0;

    // Closes every font and stops SDL_ttf; the next font asked for starts both again.
    void CloseFonts() {
        for (auto& [px, font] : fonts)
            if (font) TTF_CloseFont(font);
        fonts.clear();
        if (startedTtf) TTF_Quit();
        startedTtf = false;
        triedFont = false;
        fontFile.clear();
    }
    // Text drawn or measured without the engine's shutdown afterwards (a program that never starts the
    // engine's systems) still has its fonts closed when the process ends: the map alone would drop them.
    ~TextState() { CloseFonts(); }
};

TextState& S() {
    static TextState s;
    return s;
}

// Length of the UTF-8 sequence starting with this byte.
size_t Utf8Length(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    // A stray continuation byte or an invalid lead counts as one byte, so a scan over broken text
    // still moves forward.
    return 1;
}

uint32_t DecodeAt(const std::string& s, size_t i, size_t len) {
    auto b = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(s[i + k])); };
    // A sequence cut off by the end of the string reads as U+FFFD, the replacement character,
    // instead of reading past the end.
    if (i + len > s.size()) return 0xFFFD;
    switch (len) {
    case 1:
        return b(0);
    case 2:
        return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3:
        // For example E4 B8 AD gives 0x4000 | 0xE00 | 0x2D = 0x4E2D, a CJK ideograph.
        return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    default:
        return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    }
}

// Characters a line may break before or after without a space (CJK ideographs, kana, full-width forms).
bool BreaksFreely(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Without a font every width is 0, so BreakParagraph finds nothing too wide and keeps the
// paragraph on one line.
float Width(TTF_Font* font, const std::string& text) {
    if (text.empty() || !font) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return static_cast<float>(w);
}

void TrimRight(std::string& s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
}

// Greedy breaking of one paragraph into lines no wider than `wrap`. Returns whether it broke the
// paragraph; `widest` grows to the widest candidate line it measured against `wrap`.
bool BreakParagraph(TTF_Font* font, const std::string& para, float wrap, std::vector<TextRenderer::Line>& out,
                    float& widest) {
    // Break units: a CJK character, or a word with its trailing spaces.
    std::vector<std::string> units;
    std::string word;
    for (size_t i = 0; i < para.size();) {
        size_t len = Utf8Length(static_cast<unsigned char>(para[i]));
        uint32_t cp = DecodeAt(para, i, len);
        std::string ch = para.substr(i, len);
        if (BreaksFreely(cp)) {
            if (!word.empty()) units.push_back(std::move(word)), word.clear();
            units.push_back(ch);
        } else if (cp == ' ') {
            word += ch;
            units.push_back(std::move(word));
            word.clear();
        } else {
            if (!word.empty() && word.back() == ' ') units.push_back(std::move(word)), word.clear();
            word += ch;
        }
        i += len;
    }
    if (!word.empty()) units.push_back(std::move(word));
    std::string line;
    bool broke = false;
    for (auto& unit : units) {
        std::string candidate = line + unit;
        std::string trimmed = candidate;
        TrimRight(trimmed);
        const float width = line.empty() ? 0 : Width(font, trimmed);
        widest = std::max(widest, width);
        if (width > wrap) {
            TrimRight(line);
            out.push_back({line, Width(font, line)});
            line = unit;
            broke = true;
        } else {
            line = std::move(candidate);
        }
    }
    TrimRight(line);
    out.push_back({line, Width(font, line)});
    return broke;
}

void AppendNumber(std::string& to, int n) {
    // The longest int, -2147483648, takes 11 characters and the terminator, so it fits.
    char digits[16];
    const int len = std::snprintf(digits, sizeof digits, "%d", n);
    to.append(digits, static_cast<size_t>(len));
}

} // namespace

int TextRenderer::TintClass(Color tint) {
    auto full = [](float v) { return std::lround(mathf::Clamp01(v) * 255.0f) == 255; };
    return (full(tint.r) && full(tint.g) && full(tint.b) ? 0 : 1) | (full(tint.a) ? 0 : 2);
}

int TextRenderer::PixelSize(float fontPx) {
    // Rounds to the nearest whole size and keeps it in 1 to 512: 23.5 becomes 24, 0.3 becomes 1.
    return std::clamp(static_cast<int>(std::lround(fontPx)), 1, 512);
}

TTF_Font* TextRenderer::Font(int px) {
    TextState& s = S();
    if (auto it = s.fonts.find(px); it != s.fonts.end()) return it->second;
    if (!s.triedFont) {
        s.triedFont = true;
        if (TTF_Init() != 0) {
            Log::Error(std::string("text: SDL_ttf cannot start: ") + TTF_GetError());
        } else {
            s.startedTtf = true;
            s.fontFile = FindFontFile();
            if (s.fontFile.empty())
                Log::Error("text: no font for \"WenQuanYi Micro Hei\" (" + FontLocatorName() + ")");
        }
    }
    TTF_Font* font = nullptr;
    if (!s.fontFile.empty()) {
        font = TTF_OpenFont(s.fontFile.c_str(), px);
        if (!font) Log::Error("text: cannot open the font " + s.fontFile + ": " + TTF_GetError());
    }
    s.fonts[px] = font;
    return font;
}

const TextRenderer::Layout& TextRenderer::LayoutText(const std::string& utf8, int px, float wrapWidth) {
    TextState& s = S();
    const int wrap = wrapWidth > 0 ? static_cast<int>(std::floor(wrapWidth)) : 0;
    // One key buffer, reused: looking a text up every frame allocates nothing.
    static std::string key;
    key.clear();
    AppendNumber(key, px);
    key += ':';
    AppendNumber(key, wrap);
    key += ':';
    key += utf8;
    if (auto it = s.layouts.find(key); it != s.layouts.end()) return it->second;
    // The same words at the same size, laid out for a narrower box without a break, fit this one too.
    static std::string unbrokenKey;
    if (wrap > 0) {
        unbrokenKey.clear();
        AppendNumber(unbrokenKey, px);
        unbrokenKey += ':';
        unbrokenKey += utf8;
        if (auto it = s.unbroken.find(unbrokenKey);
            it != s.unbroken.end() && static_cast<float>(wrap) >= it->second.fitsFrom)
            return it->second.layout;
    }
    FirstUses::Count();
    if (s.layouts.size() > 4096) s.layouts.clear(); // texts that change every frame (counters) come and go
    if (s.unbroken.size() > 4096) s.unbroken.clear();
    Layout layout;
    bool broke = false;
    float widest = 0;
    TTF_Font* font = Font(px);
    layout.lineHeight = font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(px);
    size_t start = 0;
    while (true) {
        size_t nl = utf8.find('\n', start);
        std::string para = utf8.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        if (wrap > 0)
            broke = BreakParagraph(font, para, static_cast<float>(wrap), layout.lines, widest) || broke;
        else
            layout.lines.push_back({para, Width(font, para)});
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    for (auto& line : layout.lines)
        layout.width = std::max(layout.width, line.width);
    layout.height = utf8.empty() ? 0 : layout.lineHeight * static_cast<float>(layout.lines.size());
    if (wrap > 0 && !broke) {
        TextState::Unbroken& kept = s.unbroken[unbrokenKey];
        if (kept.layout.lines.empty() || widest < kept.fitsFrom) kept = {widest, std::move(layout)};
        return kept.layout;
    }
    return s.layouts.emplace(key, std::move(layout)).first->second;
}

const Texture* TextRenderer::LineTexture(const std::string& line, int px, int tintClass) {
    SDL_Renderer* r = RenderDevice::Renderer();
    if (!r || line.empty()) return nullptr;
    TextState& s = S();
    static std::string key;
    key.clear();
    AppendNumber(key, px);
    key += ':';
    key += static_cast<char>('0' + tintClass);
    key += line;
    auto found = s.lines.find(key);
    CachedLine& cached = found != s.lines.end() ? found->second : s.lines[key];
    cached.lastUsed = s.frame;
    if (cached.texture && cached.generation == RenderDevice::Generation()) return cached.texture.get();
    FirstUses::Count();
    TTF_Font* font = Font(px);
    if (!font) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    bool opaque = false;
    SDL_Texture* native = NativeTexture::FromSurface(surface, opaque);
    cached.texture = std::make_unique<Texture>("text", surface->w, surface->h);
    SDL_FreeSurface(surface);
    if (!native) return nullptr;
    cached.texture->AdoptNative(native);
    cached.generation = RenderDevice::Generation();
    return cached.texture.get();
}

void TextRenderer::EndFrame() {
    TextState& s = S();
    ++s.frame;
    // Looked over every 30 frames, and every frame once lines pile up (texts that change every frame).
    if (s.frame % 30 != 0 && s.lines.size() < 512) return;
    for (auto it = s.lines.begin(); it != s.lines.end();)
        it = s.frame - it->second.lastUsed > kUnusedFrames ? s.lines.erase(it) : std::next(it);
}

size_t TextRenderer::LinePixels() {
    size_t pixels = 0;
    for (const auto& [key, line] : S().lines)
        if (line.texture && line.texture->Loaded())
            pixels +=
                static_cast<size_t>(line.texture->width()) * static_cast<size_t>(line.texture->height());
    return pixels;
}

int TextRenderer::OpenFonts() {
    const auto& fonts = S().fonts;
    return static_cast<int>(std::count_if(fonts.begin(), fonts.end(), [](auto& f) { return f.second; }));
}

void TextRenderer::Shutdown() {
    TextState& s = S();
    s.lines.clear();
    s.layouts.clear();
    s.unbroken.clear();
    s.CloseFonts();
}

Vec2 Graphics::MeasureText(const std::string& utf8, float fontPx, float wrapWidthPx) {
    const auto& layout = TextRenderer::LayoutText(utf8, TextRenderer::PixelSize(fontPx), wrapWidthPx);
    return {layout.width, layout.height};
}

void Graphics::DrawText(const std::string& utf8, float fontPx, Color color, const Vec2 cornersPx[4],
                        int hAlign, int vAlign, bool wrap) {
    if (!RenderDevice::Renderer() || utf8.empty() || color.a <= 0 || DrawPasses::Hidden()) return;
    // The box's own frame: x along its bottom edge, y up its left edge (the box may be rotated).
    Vec2 xAxis = cornersPx[3] - cornersPx[0], yAxis = cornersPx[1] - cornersPx[0];
    const float boxW = xAxis.Length(), boxH = yAxis.Length();
    xAxis = xAxis.Normalized();
    yAxis = yAxis.Normalized();
    if (xAxis == Vec2{}) xAxis = {1, 0};
    if (yAxis == Vec2{}) yAxis = {0, -1};
    const int px = TextRenderer::PixelSize(fontPx);
    const auto& layout = TextRenderer::LayoutText(utf8, px, wrap ? boxW : 0);
    const int tintClass = TextRenderer::TintClass(color);
    float top = vAlign > 0 ? boxH : vAlign == 0 ? (boxH + layout.height) * 0.5f : layout.height;
    auto at = [&](float x, float y) { return cornersPx[0] + xAxis * x + yAxis * y; };
    for (const auto& line : layout.lines) {
        const Texture* tex = TextRenderer::LineTexture(line.text, px, tintClass);
        if (tex) {
            const float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
            float x = hAlign < 0 ? 0 : hAlign == 0 ? (boxW - w) * 0.5f : boxW - w;
            // Whole pixels keep glyphs sharp when the box is not rotated.
            if (yAxis.x == 0 && xAxis.y == 0) x = std::round(x);
            const float y = std::round(top);
            const Vec2 c[4] = {at(x, y - h), at(x, y), at(x + w, y), at(x + w, y - h)};
            DrawQuad(tex, {0, 0, 1, 1}, c, color);
        }
        top -= layout.lineHeight;
    }
}

} // namespace eng
