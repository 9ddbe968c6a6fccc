#include "engine/render/SvgRaster.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/ParallelJobs.h"
#include "engine/render/SvgTag.h"
#include "engine/render/nanosvg/NanoSvg.h"

namespace eng {

namespace {

// Below this many pixels a picture is rasterised whole: the bands' repeated parsing would cost more than
// the rows they share out.
constexpr long kBandPixels = 256 * 1024;
constexpr int kMaxBands = 16;

bool Space(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Reads `count` numbers (separated by spaces or commas, a "px" unit allowed after the last); false when the
// text holds anything else.
bool Numbers(const std::string& text, double* out, int count) {
    const char* p = text.c_str();
    for (int n = 0; n < count; ++n) {
        while (*p == ',' || Space(*p))
            ++p;
        char* end = nullptr;
        out[n] = std::strtod(p, &end);
        if (end == p) return false;
        p = end;
    }
    if (p[0] == 'p' && p[1] == 'x') p += 2;
    while (Space(*p))
        ++p;
    return *p == '\0';
}

/// The picture's opening tag split so that bands can replace its size: the text before the tag's
/// attributes we set, the tag without them, and the rest.
struct SvgFrame {
    size_t tagStart = 0, tagEnd = 0; // [tagStart, tagEnd) is "<svg ...", without its closing ">"
    std::string tagBody;             // the tag's other attributes
    double box[4] = {};              // the view box (x, y, width, height)
    double width = 0, height = 0;    // the picture's own size
};

// A picture can be cut into bands when its size and view box have one shape (the view box maps onto the
// picture without margins), so each band's view box is a plain slice of it.
bool ReadFrame(const std::string& text, SvgFrame& f) {
    f.tagStart = text.find("<svg");
    if (f.tagStart == std::string::npos) return false;
    f.tagEnd = text.find('>', f.tagStart);
    if (f.tagEnd == std::string::npos) return false;
    if (f.tagEnd > f.tagStart && text[f.tagEnd - 1] == '/') return false; // an empty picture
    std::string tag = text.substr(f.tagStart, f.tagEnd - f.tagStart);
    double& w = f.width;
    double& h = f.height;
    if (!Numbers(SvgTag::Value(tag, "width"), &w, 1) || !Numbers(SvgTag::Value(tag, "height"), &h, 1))
        return false;
    if (!Numbers(SvgTag::Value(tag, "viewBox"), f.box, 4) || f.box[2] <= 0 || f.box[3] <= 0 || w <= 0 ||
        h <= 0)
        return false;
    if (std::abs(w / h - f.box[2] / f.box[3]) > 1e-6 * (w / h)) return false;
    for (const char* name : {"width", "height", "viewBox", "preserveAspectRatio"}) {
        size_t start = 0, end = 0;
        if (SvgTag::Find(tag, name, start, end)) tag.erase(start, end - start);
    }
    f.tagBody = tag;
    return true;
}

struct Bands {
    const std::string* text = nullptr;
    SvgFrame frame;
    int width = 0, height = 0, count = 0;
    double scale = 1; // the picture's size to pixels
    SDL_Surface* whole = nullptr;
    std::atomic<bool> failed{false};
};

void RasteriseBand(void* context, int index) {
    Bands& b = *static_cast<Bands*>(context);
    const int y0 = b.height * index / b.count, y1 = b.height * (index + 1) / b.count;
    const int rows = y1 - y0;
    // The band is a picture of its own pixel size whose view box is its slice of the original, stretched
    // onto it exactly: one unit of the band's size is one pixel.
    // View box units to pixels, as in the whole picture.
    const double perUnit = b.scale * (b.frame.width / b.frame.box[2]);
    char attrs[256];
    std::snprintf(
        attrs, sizeof attrs,
        " width=\"%d\" height=\"%d\" viewBox=\"%.17g %.17g %.17g %.17g\" preserveAspectRatio=\"none\"",
        b.width, rows, b.frame.box[0], b.frame.box[1] + y0 / perUnit, b.width / perUnit, rows / perUnit);
    const std::string& text = *b.text;
    std::string band;
    band.reserve(text.size() + sizeof attrs);
    band.append(text, 0, b.frame.tagStart);
    band += b.frame.tagBody;
    band += attrs;
    band.append(text, b.frame.tagEnd, std::string::npos);
    SDL_Surface* s = DgRasteriseSvgText(band.data(), b.width, rows);
    if (!s || s->w != b.width || s->h != rows || s->format->format != b.whole->format->format) {
        b.failed = true;
    } else {
        const size_t rowBytes = static_cast<size_t>(b.width) * 4;
        for (int y = 0; y < rows; ++y)
            std::memcpy(static_cast<char*>(b.whole->pixels) + static_cast<size_t>(y0 + y) * b.whole->pitch,
                        static_cast<const char*>(s->pixels) + static_cast<size_t>(y) * s->pitch, rowBytes);
    }
    if (s) SDL_FreeSurface(s);
}

SDL_Surface* Whole(const std::string& text, int width, int height) {
    std::string copy = text; // the parser writes into the text it reads
    return DgRasteriseSvgText(copy.data(), width, height);
}

} // namespace

int SvgBandsFor(int width, int height) {
    if (width <= 0 || height <= 0 || static_cast<long>(width) * height < kBandPixels) return 1;
    const long bands = static_cast<long>(width) * height / (kBandPixels / 2);
    return static_cast<int>(std::clamp<long>(bands, 1, std::min(kMaxBands, height)));
}

SDL_Surface* RasteriseSvg(const std::string& text, int width, int height, SDL_Surface* into) {
    const int count = std::min(SvgBandsFor(width, height), ParallelJobWorkers());
    Bands b;
    if (count < 2 || !ReadFrame(text, b.frame)) return Whole(text, width, height);
    // The size SDL_image gives a picture asked for at width x height: one scale for both sides, the
    // smaller one, and the sides rounded up to whole pixels (in its single precision).
    const float fw = static_cast<float>(b.frame.width), fh = static_cast<float>(b.frame.height);
    const float scale = std::min(static_cast<float>(width) / fw, static_cast<float>(height) / fh);
    b.text = &text;
    b.scale = scale;
    b.width = static_cast<int>(std::ceil(fw * scale));
    b.height = static_cast<int>(std::ceil(fh * scale));
    b.count = std::min(count, b.height);
    if (b.width <= 0 || b.count < 2) return Whole(text, width, height);
    const bool inPlace =
        into && into->w == b.width && into->h == b.height && into->format->format == SDL_PIXELFORMAT_RGBA32;
    b.whole =
        inPlace ? into : SDL_CreateRGBSurfaceWithFormat(0, b.width, b.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!b.whole) return nullptr;
    RunParallelJobs(b.count, &RasteriseBand, &b);
    if (!b.failed) return b.whole;
    if (!inPlace)
        SDL_FreeSurface(b.whole); // a band the loader read otherwise: the picture whole, as it always was
    return Whole(text, width, height);
}

} // namespace eng
