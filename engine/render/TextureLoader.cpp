#include "engine/render/TextureLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <unordered_map>

#include "engine/core/FirstUses.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/NativeTexture.h"
#include "engine/render/PictureCache.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SoftwareCopyCache.h"
#include "engine/render/SvgRaster.h"
#include "engine/render/SvgTag.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {

std::unordered_map<std::string, std::unique_ptr<Texture>>& Cache() {
    static std::unordered_map<std::string, std::unique_ptr<Texture>> cache;
    return cache;
}

struct UseState {
    uint64_t frame = 0;
    uint64_t scene = 0;      // the serial of the active scene
    uint64_t sceneSince = 0; // the first frame of the active scene
    bool releaseDue = false;
};

UseState& Use() {
    static UseState u;
    return u;
}

// Only `s` is lowered before comparing, so `end` must be given in lower case: "A.SVG" ends with
// ".svg".
bool EndsWith(const std::string& s, const char* end) {
    std::string e(end);
    if (s.size() < e.size()) return false;
    for (size_t i = 0; i < e.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - e.size() + i])) != e[i]) return false;
    return true;
}

// Reads the numbers of `text` separated by spaces or commas, up to `count` of them; the count read.
int Numbers(const std::string& text, double* out, int count) {
    const char* p = text.c_str();
    int n = 0;
    while (n < count) {
        while (*p == ',' || std::isspace(static_cast<unsigned char>(*p)))
            ++p;
        char* end = nullptr;
        const double v = std::strtod(p, &end);
        if (end == p) break;
        out[n++] = v;
        p = end;
    }
    // Anything after the numbers must be a pixel unit or nothing.
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    if (p[0] == 'p' && p[1] == 'x') p += 2;
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    // Any other rest makes the whole text unusable: "640px" gives 1 with 640 in `out`, while
    // "100%" and "10em" give -1.
    return *p == '\0' ? n : -1;
}

// The size an SVG declares for itself: width/height in pixels, else the view box.
bool SvgSize(const std::string& text, int& w, int& h) {
    size_t open = text.find("<svg");
    if (open == std::string::npos) return false;
    size_t close = text.find('>', open);
    std::string tag = text.substr(open, close == std::string::npos ? std::string::npos : close - open);
    double width = 0, height = 0, box[4] = {};
    // Both sizes must be plain pixel numbers. With a width of "100%" the view box decides instead,
    // by its third and fourth numbers: "0 0 640 360" gives 640 x 360.
    if (Numbers(SvgTag::Value(tag, "width"), &width, 1) == 1 &&
        Numbers(SvgTag::Value(tag, "height"), &height, 1) == 1) {
        w = static_cast<int>(std::lround(width));
        h = static_cast<int>(std::lround(height));
    } else if (Numbers(SvgTag::Value(tag, "viewBox"), box, 4) == 4) {
        w = static_cast<int>(std::lround(box[2]));
        h = static_cast<int>(std::lround(box[3]));
    } else {
        return false;
    }
    return w > 0 && h > 0;
}

// A PNG's size is in its header chunk.
bool PngSize(const std::string& data, int& w, int& h) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // The 24 bytes are the signature (8), the chunk's length (4), its type (4), the width (4) and
    // the height (4), so the reads at 16 and 20 stay inside the data.
    if (data.size() < 24 || data.compare(0, 8, reinterpret_cast<const char*>(sig), 8) != 0 ||
        data.compare(12, 4, "IHDR") != 0)
        return false;
    // PNG stores numbers with the highest byte first: 00 00 02 80 is 2 * 256 + 128 = 640.
    auto be32 = [&](size_t at) {
        const auto* p = reinterpret_cast<const unsigned char*>(data.data() + at);
        return static_cast<int>((uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) |
                                p[3]);
    };
    w = be32(16);
    h = be32(20);
    return w > 0 && h > 0;
}

} // namespace

SDL_Surface* TextureLoader::LoadPixels(const Texture& texture) {
    auto data = Resources::ReadFile(texture.source());
    if (!data) return nullptr;
    if (EndsWith(texture.source(), ".svg")) {
        const float scale = RenderDevice::VectorScale();
        // The texture keeps its logical size; only the raster grows or shrinks. A picture 640 wide
        // at a scale of 1.5 is rasterised 960 wide.
        const int w = static_cast<int>(std::lround(texture.width() * scale));
        const int h = static_cast<int>(std::lround(texture.height() * scale));
        if (SDL_Surface* cached = PictureCache::Load(*data, w, h)) return cached;
        SDL_Surface* s = RasteriseSvg(*data, w, h);
        // The cache is asked by the wanted size, so only a surface of exactly that size is stored.
        if (s && s->w == w && s->h == h) PictureCache::Store(*data, s);
        return s;
    }
    // The stream reads straight from `data` without a copy, so `data` must outlive the load.
    SDL_RWops* rw = SDL_RWFromConstMem(data->data(), static_cast<int>(data->size()));
    SDL_Surface* s = IMG_Load_RW(rw, 0);
    if (rw) SDL_RWclose(rw); // the loader does not close the stream it reads
    return s;
}

const Texture* TextureLoader::Get(const std::string& file) {
    auto& cache = Cache();
    if (auto it = cache.find(file); it != cache.end()) return it->second.get();
    auto data = Resources::ReadFile(file);
    int w = 0, h = 0;
    bool ok = false;
    if (!data) {
        Log::Warning("sprite picture missing: " + file);
    } else if (EndsWith(file, ".svg")) {
        ok = SvgSize(*data, w, h);
        if (!ok) Log::Warning("sprite picture has no size (width/height or viewBox): " + file);
    } else if (EndsWith(file, ".png")) {
        ok = PngSize(*data, w, h);
        if (!ok) Log::Warning("sprite picture is not a PNG: " + file);
    } else {
        Log::Warning("sprite picture of an unknown kind (only .svg and .png): " + file);
    }
    // Failures are cached too, so a missing picture logs once.
    auto& slot = cache[file];
    if (ok) slot = std::make_unique<Texture>(file, w, h);
    return slot.get();
}

SDL_Texture* TextureLoader::CreateNative(const Texture& texture, bool& opaque) {
    FirstUses::Count();
    // An SVG is read from the picture cache or rasterised straight into the texture's pixels where the
    // renderer allows it; otherwise (or when it comes out at another size) through a surface of its own.
    SDL_Surface* surface = nullptr;
    SDL_Texture* native = nullptr;
    if (EndsWith(texture.source(), ".svg") && RenderDevice::IsSoftware()) {
        if (auto data = Resources::ReadFile(texture.source())) {
            const float scale = RenderDevice::VectorScale();
            const int w = static_cast<int>(std::lround(texture.width() * scale));
            const int h = static_cast<int>(std::lround(texture.height() * scale));
            native = NativeTexture::FilledInPlace(
                w, h,
                [&](SDL_Surface* into) {
                    if (PictureCache::LoadInto(*data, into)) return true;
                    SDL_Surface* s = RasteriseSvg(*data, w, h, into);
                    if (s == into) {
                        PictureCache::Store(*data, into);
                        return true;
                    }
                    // Rasterised whole, or at another size: drawn from that surface as it is.
                    if (s && s->w == w && s->h == h) PictureCache::Store(*data, s);
                    surface = s;
                    return false;
                },
                opaque);
        }
    }
    if (!native && !surface) surface = LoadPixels(texture);
    if (native) return native;
    if (!surface) {
        Log::Warning("sprite picture cannot be read: " + texture.source() + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    native = NativeTexture::FromSurface(surface, opaque);
    SDL_FreeSurface(surface);
    if (!native) {
        Log::Warning("sprite picture cannot become a texture: " + texture.source() + " (" + SDL_GetError() +
                     ")");
        return nullptr;
    }
    return native;
}

void TextureLoader::NextFrame() {
    UseState& u = Use();
    ++u.frame;
    uint64_t unusedBefore = 0;
    if (u.scene != World::ActiveScene()->serial()) {
        // Pictures the last scene no longer drew go before the new one loads its own; those of its last
        // frame (a loading screen) wait until the new scene's first frame has shown whether it draws them.
        u.scene = World::ActiveScene()->serial();
        u.sceneSince = u.frame;
        u.releaseDue = true;
        unusedBefore = u.frame - 1;
    } else if (u.releaseDue) {
        u.releaseDue = false;
        unusedBefore = u.sceneSince;
    }
    if (unusedBefore == 0) return;
    for (auto& [file, texture] : Cache())
        if (texture && texture->LastUsed() < unusedBefore) texture->ReleaseNative();
}

uint64_t TextureLoader::Frame() {
    return Use().frame;
}

void TextureLoader::ClearCache() {
    SoftwareCopyCache::Clear();
    Cache().clear();
}

} // namespace eng
