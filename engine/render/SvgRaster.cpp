#include "engine/render/SvgRaster.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <string>

#include "engine/core/ParallelJobs.h"
#include "engine/render/nanosvg/NanoSvg.h"

namespace eng {

namespace {

// Below this many pixels a picture is rasterised in one piece: starting the workers would cost more than the
// rows they share out.
constexpr long kBandPixels = 256 * 1024;
constexpr int kMaxBands = 16;

struct Bands {
    const DgSvg* svg = nullptr;
    SDL_Surface* whole = nullptr;
    int count = 0;
    std::atomic<bool> failed{false};

    int Row(int band) const { return static_cast<int>(static_cast<long>(whole->h) * band / count); }
    unsigned char* Pixels() const { return static_cast<unsigned char*>(whole->pixels); }
};

void RasteriseBand(void* context, int index) {
    Bands& b = *static_cast<Bands*>(context);
    if (!DgRasteriseSvgRows(b.svg, b.Pixels(), b.whole->pitch, b.Row(index), b.Row(index + 1)))
        b.failed = true;
}

void DefringeBand(void* context, int index) {
    const Bands& b = *static_cast<const Bands*>(context);
    DgDefringeSvgRows(b.svg, b.Pixels(), b.whole->pitch, b.Row(index), b.Row(index + 1));
}

} // namespace

int SvgBandsFor(int width, int height) {
    if (width <= 0 || height <= 0 || static_cast<long>(width) * height < kBandPixels) return 1;
    const long bands = static_cast<long>(width) * height / (kBandPixels / 2);
    return static_cast<int>(std::clamp<long>(bands, 1, std::min(kMaxBands, height)));
}

SDL_Surface* RasteriseSvgInBands(const std::string& text, int width, int height, int bands,
                                 SDL_Surface* into) {
    std::string copy = text; // the parser writes into the text it reads
    DgSvg* svg = DgParseSvg(copy.data(), width, height);
    if (!svg) return nullptr;
    const int w = DgSvgWidth(svg), h = DgSvgHeight(svg);
    const bool inPlace =
        into && into->w == w && into->h == h && into->format->format == SDL_PIXELFORMAT_RGBA32;
    Bands b;
    b.svg = svg;
    b.count = std::clamp(bands, 1, std::max(h, 1));
    b.whole = inPlace ? into : SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (b.whole) {
        // Every band's rows are rasterised before any is defringed: that reads the rows beside a band's own.
        RunParallelJobs(b.count, &RasteriseBand, &b);
        if (!b.failed) RunParallelJobs(b.count, &DefringeBand, &b);
    }
    DgFreeSvg(svg);
    if (b.whole && b.failed) {
        if (!inPlace) SDL_FreeSurface(b.whole);
        return nullptr;
    }
    return b.whole;
}

SDL_Surface* RasteriseSvg(const std::string& text, int width, int height, SDL_Surface* into) {
    return RasteriseSvgInBands(text, width, height,
                               std::min(SvgBandsFor(width, height), ParallelJobWorkers()), into);
}

} // namespace eng
