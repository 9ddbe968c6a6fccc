#include "engine/render/SoftwareScaledCopy.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/NativeTexture.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/StretchWindow.h"

namespace eng {

namespace {

// A scratch picture holds one band of a draw: at least this many pixels' worth of rows across its width
// (64 rows of a 1080p screen), so a draw of any size passes through half a megabyte instead of a picture of
// its own size.
constexpr int kBandPixels = 1920 * 64;
constexpr int kMinBandRows = 64;
// Frames a scratch picture survives without being drawn with.
constexpr uint64_t kUnusedFrames = 120;

// A scratch picture for one way of tinting and blending: SDL prepares a picture's copy routine for its
// tint and blend flags, so a scratch that always keeps the same flags never has it prepared again.
struct Scratch {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t lastFrame = 0;
};

struct ScaledState {
    Scratch scratch[8];
    uint32_t generation = 0;
    uint64_t frame = 1;
    uint64_t scene = 0; // the serial of the active scene the scratch pictures were made for
};

ScaledState& S() {
    static ScaledState s;
    return s;
}

void Free(Scratch& scratch, bool rendererAlive) {
    if (rendererAlive && scratch.texture) SDL_DestroyTexture(scratch.texture);
    scratch = {};
}

void FreeAll(bool rendererAlive) {
    ScaledState& s = S();
    for (Scratch& scratch : s.scratch)
        Free(scratch, rendererAlive);
}

// The rows of a band for a scratch picture `w` pixels wide.
int BandRows(int w) {
    return std::max(kMinBandRows, kBandPixels / std::max(1, w));
}

// The scratch for these flags, at least w pixels wide, with a band's rows (or all h, when fewer);
// nullptr when it cannot be made.
Scratch* ScratchFor(int index, int w, int h) {
    Scratch& scratch = S().scratch[index];
    scratch.lastFrame = S().frame;
    if (scratch.texture && scratch.w >= w && scratch.h >= std::min(h, BandRows(scratch.w))) return &scratch;
    // Grown in steps, so a size that grows a little every frame does not make a new one every frame.
    const int nw = std::max(scratch.w, (w + 127) / 128 * 128);
    const int nh = std::max(std::min(scratch.h, BandRows(nw)), std::min((h + 15) / 16 * 16, BandRows(nw)));
    Free(scratch, true);
    SDL_Texture* texture = SDL_CreateTexture(RenderDevice::Renderer(), SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, nw, nh);
    if (!texture) return nullptr;
    scratch.texture = texture;
    scratch.w = nw;
    scratch.h = nh;
    scratch.lastFrame = S().frame;
    return &scratch;
}

bool Inside(const SDL_Rect& a, const SDL_Rect& outer) {
    return a.x >= outer.x && a.y >= outer.y && a.x + a.w <= outer.x + outer.w &&
           a.y + a.h <= outer.y + outer.h;
}

} // namespace

bool SoftwareScaledCopy::Copy(SDL_Texture* native, const SDL_Rect& src, const SDL_FRect& dst, int flip,
                              SDL_Color tint, int blend) {
    SDL_Renderer* r = RenderDevice::Renderer();
    if (!r || !RenderDevice::IsSoftware() || flip != 0) return false;
    // The software renderer cuts a float rectangle to whole pixels this way.
    const SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                      static_cast<int>(dst.h)};
    if (to.w <= 0 || to.h <= 0 || (to.w == src.w && to.h == src.h) || to.w > 0xFFFF || to.h > 0xFFFF)
        return false;
    SDL_Rect viewport;
    SDL_RenderGetViewport(r, &viewport);
    if (viewport.x != 0 || viewport.y != 0) return false;
    // A draw reaching past the output SDL resamples whole, into a picture of its size, and copies the part
    // inside the output and the clip; here only that part is resampled, to the same pixels.
    const SDL_Rect output{0, 0, RenderDevice::Width(), RenderDevice::Height()};
    const bool past = !Inside(to, output);
    SDL_Rect shown = to;
    if (past && !SDL_IntersectRect(&to, &output, &shown)) return true; // nothing of it shows
    if (SDL_RenderIsClipEnabled(r)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(r, &clip);
        if (past) {
            if (!SDL_IntersectRect(&shown, &clip, &shown)) return true;
        } else if (!Inside(to, clip)) {
            // Inside a clip SDL resamples only the visible part, which a whole resampled picture would not
            // match.
            return false;
        }
    }
    const uint32_t* pixels = nullptr;
    int pitch = 0, w = 0, h = 0;
    if (!NativeTexture::Pixels(native, pixels, pitch, w, h) || src.x < 0 || src.y < 0 || src.x + src.w > w ||
        src.y + src.h > h)
        return false;
    ScaledState& s = S();
    if (s.generation != RenderDevice::Generation()) {
        FreeAll(false); // the old renderer took its textures with it
        s.generation = RenderDevice::Generation();
    }
    const bool colour = tint.r != 255 || tint.g != 255 || tint.b != 255, alpha = tint.a != 255;
    const bool blended = blend != SDL_BLENDMODE_NONE;
    if (blend != SDL_BLENDMODE_NONE && blend != SDL_BLENDMODE_BLEND) return false;
    Scratch* scratch = ScratchFor((colour ? 1 : 0) | (alpha ? 2 : 0) | (blended ? 4 : 0), shown.w, shown.h);
    if (!scratch) return false;
    const StretchSource from{reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                                               static_cast<std::ptrdiff_t>(src.y) * pitch) +
                                 src.x,
                             src.w, src.h, pitch};
    SDL_SetTextureColorMod(scratch->texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(scratch->texture, tint.a);
    SDL_SetTextureBlendMode(scratch->texture, static_cast<SDL_BlendMode>(blend));
    // Band after band: each resampled into the scratch, then copied 1:1 where it shows (a blended copy
    // works pixel by pixel, so bands give the pixels of one whole copy).
    for (int row = 0; row < shown.h; row += scratch->h) {
        const int rows = std::min(scratch->h, shown.h - row);
        void* band = nullptr;
        int bandPitch = 0;
        // Locking waits for the renderer to draw what it still holds of the band before.
        if (SDL_LockTexture(scratch->texture, nullptr, &band, &bandPitch) != 0) return row > 0;
        const bool made = StretchWindow(from, to.w, to.h, shown.x - to.x, shown.y - to.y + row, shown.w, rows,
                                        static_cast<uint32_t*>(band), bandPitch);
        SDL_UnlockTexture(scratch->texture);
        if (!made) return row > 0;
        const SDL_Rect part{0, 0, shown.w, rows}, at{shown.x, shown.y + row, shown.w, rows};
        SDL_RenderCopy(r, scratch->texture, &part, &at);
    }
    return true;
}

void SoftwareScaledCopy::NextFrame() {
    ScaledState& s = S();
    ++s.frame;
    const bool alive = s.generation == RenderDevice::Generation() && RenderDevice::Renderer();
    if (s.scene != World::ActiveScene()->serial()) {
        s.scene = World::ActiveScene()->serial();
        FreeAll(alive);
        return;
    }
    if (s.frame % 30 != 0) return;
    for (Scratch& scratch : s.scratch)
        if (scratch.texture && scratch.lastFrame + kUnusedFrames < s.frame) Free(scratch, alive);
}

size_t SoftwareScaledCopy::Pixels() {
    size_t pixels = 0;
    for (const Scratch& scratch : S().scratch)
        if (scratch.texture) pixels += static_cast<size_t>(scratch.w) * static_cast<size_t>(scratch.h);
    return pixels;
}

void SoftwareScaledCopy::Clear() {
    ScaledState& s = S();
    FreeAll(s.generation == RenderDevice::Generation() && RenderDevice::Renderer());
}

} // namespace eng
