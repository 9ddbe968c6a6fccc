#include "engine/render/SoftwareCopyCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <unordered_map>

#include "engine/core/FirstUses.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/NativeTexture.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/StretchWindow.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {

// Copies kept at most, in pixels (three and a half 1080p screens); a scene change empties the cache. A
// backdrop past the output is held as the screen's worth that shows, but its size, worked out from a moving
// camera, flickers by a pixel between a few neighbours, each a copy of its own: more than three of them
// would hold more than the one whole copy they replace.
constexpr size_t kPixelBudget = size_t(7) << 20;
// Frames a copy survives without being drawn.
constexpr uint64_t kUnusedFrames = 120;

struct Key {
    const Texture* texture;
    int sx, sy, sw, sh, dw, dh, flip;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    size_t operator()(const Key& k) const {
        size_t h = std::hash<const void*>()(k.texture);
        for (int v : {k.sx, k.sy, k.sw, k.sh, k.dw, k.dh, k.flip})
            h = h * 1000003u ^ static_cast<size_t>(v);
        return h;
    }
};

struct Entry {
    SDL_Texture* copy = nullptr; // nullptr while no copy could be made (over the budget)
    SDL_Rect held{};             // the part of the drawn picture the copy holds
    bool moved = false;          // it showed another part once: copied whole
    uint64_t lastFrame = 0;
};

// Sizes not yet held for two frames in a row, in a fixed ring: a size that changes every frame (a tween,
// even one that comes back to its sizes) is noted here and never enters the map, so it costs no
// allocation and no copy.
constexpr size_t kSightings = 64;
struct Sighting {
    Key key{};
    uint64_t frame = 0;  // 0: empty
    SDL_Rect window{};   // the part of it that showed
    bool varied = false; // drawn again that frame showing another part
};

struct CacheState {
    std::unordered_map<Key, Entry, KeyHash> entries;
    uint32_t generation = 0;
    uint64_t frame = 1;
    size_t pixels = 0;
    uint64_t scene = 0; // the serial of the active scene the copies were made for
    Sighting sightings[kSightings];
    size_t nextSighting = 0;
};

CacheState& S() {
    static CacheState s;
    return s;
}

void FreeAll(bool rendererAlive) {
    CacheState& s = S();
    if (rendererAlive)
        for (auto& [key, e] : s.entries)
            if (e.copy) SDL_DestroyTexture(e.copy);
    s.entries.clear();
    s.pixels = 0;
    for (Sighting& seen : s.sightings)
        seen = {};
}

// True when the size was drawn on the frame before too, `still` when it then showed just `window`, as now;
// otherwise notes it for this frame.
bool SeenBefore(CacheState& s, const Key& key, const SDL_Rect& window, bool& still) {
    for (Sighting& seen : s.sightings) {
        if (seen.frame == 0 || !(seen.key == key)) continue;
        if (seen.frame == s.frame) {
            seen.varied = seen.varied || !SDL_RectEquals(&seen.window, &window);
            return false;
        }
        const bool held = seen.frame + 1 == s.frame;
        still = !seen.varied && SDL_RectEquals(&seen.window, &window);
        seen = {};
        if (held) return true;
        break;
    }
    s.sightings[s.nextSighting] = {key, s.frame, window, false};
    s.nextSighting = (s.nextSighting + 1) % kSightings;
    return false;
}

// The texture's pixels as the renderer holds them, read in place (a surface header over them, which the
// caller frees; the pixels stay the texture's).
SDL_Surface* SourceOf(SDL_Texture* native) {
    const uint32_t* pixels = nullptr;
    int pitch = 0, w = 0, h = 0;
    if (!NativeTexture::Pixels(native, pixels, pitch, w, h)) return nullptr;
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), w, h, 32, pitch,
                                              SDL_PIXELFORMAT_ARGB8888);
}

void Mirror(SDL_Surface* s, int flip) {
    auto* base = static_cast<Uint8*>(s->pixels);
    if (flip & SDL_FLIP_HORIZONTAL)
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(base + static_cast<size_t>(y) * s->pitch);
            std::reverse(row, row + s->w);
        }
    if (flip & SDL_FLIP_VERTICAL)
        for (int y = 0; y < s->h / 2; ++y)
            std::swap_ranges(base + static_cast<size_t>(y) * s->pitch,
                             base + static_cast<size_t>(y + 1) * s->pitch,
                             base + static_cast<size_t>(s->h - 1 - y) * s->pitch);
}

// Resamples (as the renderer's linear scaling does) the part `held` of the source part stretched to
// `w` x `h` and mirrored by `flip`, into a new texture, straight into the texture's own pixels (a streaming
// texture of the software renderer hands them out when locked), so a copy never needs a second buffer of
// its size on the way. A part less than the whole is resampled to the pixels the whole's resampling has
// there.
SDL_Texture* MakeCopy(SDL_Renderer* r, SDL_Surface* source, const SDL_Rect& src, int w, int h, int flip,
                      const SDL_Rect& held) {
    SDL_Texture* copy =
        SDL_CreateTexture(r, source->format->format, SDL_TEXTUREACCESS_STREAMING, held.w, held.h);
    if (!copy) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    SDL_Surface* sized = nullptr;
    bool ok = SDL_LockTexture(copy, nullptr, &pixels, &pitch) == 0 &&
              (sized = SDL_CreateRGBSurfaceWithFormatFrom(pixels, held.w, held.h, 32, pitch,
                                                          source->format->format));
    // The held part before mirroring: where it lies in the picture as stretched, unmirrored.
    const int x = flip & SDL_FLIP_HORIZONTAL ? w - held.x - held.w : held.x;
    const int y = flip & SDL_FLIP_VERTICAL ? h - held.y - held.h : held.y;
    const bool whole = held.w == w && held.h == h;
    if (ok && src.w == w && src.h == h) {
        for (int row = 0; row < held.h; ++row)
            std::memcpy(static_cast<Uint8*>(sized->pixels) + static_cast<size_t>(row) * sized->pitch,
                        static_cast<const Uint8*>(source->pixels) +
                            static_cast<size_t>(src.y + y + row) * source->pitch +
                            static_cast<size_t>(src.x + x) * 4,
                        static_cast<size_t>(held.w) * 4);
    } else if (ok && whole) {
        SDL_Rect from = src;
        ok = SDL_SoftStretchLinear(source, &from, sized, nullptr) == 0;
    } else if (ok) {
        const StretchSource from{
            reinterpret_cast<const uint32_t*>(static_cast<const Uint8*>(source->pixels) +
                                              static_cast<std::ptrdiff_t>(src.y) * source->pitch) +
                src.x,
            src.w, src.h, source->pitch};
        ok = StretchWindow(from, w, h, x, y, held.w, held.h, static_cast<uint32_t*>(sized->pixels),
                           sized->pitch);
    }
    if (ok) Mirror(sized, flip);
    if (sized) SDL_FreeSurface(sized); // a header only: the pixels are the texture's
    if (pixels) SDL_UnlockTexture(copy);
    if (!ok) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    return copy;
}

bool Inside(const SDL_Rect& a, const SDL_Rect& outer) {
    return a.x >= outer.x && a.y >= outer.y && a.x + a.w <= outer.x + outer.w &&
           a.y + a.h <= outer.y + outer.h;
}

} // namespace

bool SoftwareCopyCache::Copy(const Texture& texture, SDL_Texture* native, const SDL_Rect& src,
                             const SDL_FRect& dst, int flip, SDL_Color tint) {
    SDL_Renderer* r = RenderDevice::Renderer();
    if (!r || !RenderDevice::IsSoftware() || !texture.FromFile()) return false;
    // The software renderer cuts a float rectangle to whole pixels this way.
    const SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                      static_cast<int>(dst.h)};
    if (to.w <= 0 || to.h <= 0 || (flip == 0 && to.w == src.w && to.h == src.h)) return false;
    // Inside a clip the renderer resamples only the visible part, which a cut-out copy would not match.
    if (SDL_RenderIsClipEnabled(r)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(r, &clip);
        if (!Inside(to, clip)) return false;
    }
    // A draw reaching past the output needs only the part that shows: its copy is cut to that part, so
    // a backdrop larger than the screen keeps a screen's worth of pixels. A draw that showed another part
    // on the frame before or elsewhere in the same frame (a moving picture, tiles of one picture), or that
    // later moves to show another, is copied whole (and not again on each move).
    const SDL_Rect whole{0, 0, to.w, to.h};
    SDL_Rect window = whole;
    SDL_Rect viewport;
    SDL_RenderGetViewport(r, &viewport);
    const SDL_Rect output{0, 0, RenderDevice::Width(), RenderDevice::Height()};
    if (viewport.x == 0 && viewport.y == 0 && viewport.w == output.w && viewport.h == output.h &&
        ((src.w == to.w && src.h == to.h) || (src.w >= 2 && src.h >= 2)) && !Inside(to, output)) {
        SDL_Rect shown;
        if (!SDL_IntersectRect(&to, &output, &shown)) return false;
        window = {shown.x - to.x, shown.y - to.y, shown.w, shown.h};
    }
    CacheState& s = S();
    if (s.generation != RenderDevice::Generation()) {
        FreeAll(false); // the old renderer took its textures with it
        s.generation = RenderDevice::Generation();
    }
    const Key key{&texture, src.x, src.y, src.w, src.h, to.w, to.h, flip};
    auto it = s.entries.find(key);
    if (it == s.entries.end()) {
        bool still = false;
        if (!SeenBefore(s, key, window, still)) return false;
        FirstUses::Count();
        it = s.entries.try_emplace(key).first;
        it->second.moved = !still; // a draw that moved, or is drawn in several places, is copied whole
    }
    Entry& e = it->second;
    e.lastFrame = s.frame;
    if (e.copy && !Inside(window, e.held)) {
        s.pixels -= static_cast<size_t>(e.held.w) * static_cast<size_t>(e.held.h);
        SDL_DestroyTexture(e.copy);
        e.copy = nullptr;
        e.moved = true;
    }
    const SDL_Rect held = e.moved ? whole : window;
    if (!e.copy) {
        const size_t size = static_cast<size_t>(held.w) * static_cast<size_t>(held.h);
        if (s.pixels + size > kPixelBudget) return false;
        SDL_Surface* source = SourceOf(native);
        if (!source) return false;
        FirstUses::Count();
        e.copy = MakeCopy(r, source, src, to.w, to.h, flip, held);
        SDL_FreeSurface(source);
        if (!e.copy) return false;
        e.held = held;
        s.pixels += size;
    }
    SDL_SetTextureColorMod(e.copy, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(e.copy, tint.a);
    SDL_SetTextureBlendMode(e.copy,
                            texture.Opaque() && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_Rect from{window.x - e.held.x, window.y - e.held.y, window.w, window.h};
    const SDL_Rect at{to.x + window.x, to.y + window.y, window.w, window.h};
    SDL_RenderCopy(r, e.copy, &from, &at);
    return true;
}

void SoftwareCopyCache::NextFrame() {
    CacheState& s = S();
    ++s.frame;
    if (s.scene != World::ActiveScene()->serial()) {
        s.scene = World::ActiveScene()->serial();
        Clear(); // the next scene draws other pictures at other sizes
        return;
    }
    if (s.frame % 30 != 0 || s.generation != RenderDevice::Generation()) return;
    for (auto it = s.entries.begin(); it != s.entries.end();) {
        if (it->second.lastFrame + kUnusedFrames >= s.frame) {
            ++it;
            continue;
        }
        if (it->second.copy) {
            int w = 0, h = 0;
            SDL_QueryTexture(it->second.copy, nullptr, nullptr, &w, &h);
            s.pixels -= static_cast<size_t>(w) * static_cast<size_t>(h);
            SDL_DestroyTexture(it->second.copy);
        }
        it = s.entries.erase(it);
    }
}

void SoftwareCopyCache::Clear() {
    CacheState& s = S();
    FreeAll(s.generation == RenderDevice::Generation() && RenderDevice::Renderer());
}

size_t SoftwareCopyCache::Pixels() {
    return S().pixels;
}

} // namespace eng
