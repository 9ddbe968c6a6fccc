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

// The largest part shown of a draw made this way, in pixels (a 1080p screen); larger ones go SDL's way.
constexpr int kMaxPixels = 1920 * 1080;
// Frames a scratch picture survives without being drawn with.
constexpr uint64_t kUnusedFrames = 120;

// A scratch picture for one way of tinting and blending: SDL prepares a picture's copy routine for its
// tint and blend flags, so a scratch that always keeps the same flags never has it prepared again.
struct Scratch {
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr; // a surface over the texture's own pixels, for the resampling
    int w = 0, h = 0;
    uint64_t lastFrame = 0;
};

struct ScaledState {
    Scratch scratch[8];
    SDL_Surface* source = nullptr; // a surface header pointed at each draw's source pixels in turn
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
    if (scratch.pixels) SDL_FreeSurface(scratch.pixels);
    scratch = {};
}

void FreeAll(bool rendererAlive) {
    ScaledState& s = S();
    for (Scratch& scratch : s.scratch)
        Free(scratch, rendererAlive);
}

// The scratch for these flags, at least w x h pixels; nullptr when it cannot be made.
Scratch* ScratchFor(int index, int w, int h) {
    Scratch& scratch = S().scratch[index];
    scratch.lastFrame = S().frame;
    if (scratch.texture && scratch.w >= w && scratch.h >= h) return &scratch;
    // Grown in steps, so a size that grows a little every frame does not make a new one every frame.
    const int nw = std::max(scratch.w, (w + 127) / 128 * 128),
              nh = std::max(scratch.h, (h + 127) / 128 * 128);
    Free(scratch, true);
    SDL_Texture* texture = SDL_CreateTexture(RenderDevice::Renderer(), SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, nw, nh);
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_UnlockTexture(texture); // the software renderer's lock is a pointer into the texture's own surface
    scratch.pixels = SDL_CreateRGBSurfaceWithFormatFrom(pixels, nw, nh, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    if (!scratch.pixels) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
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
    if (static_cast<int64_t>(shown.w) * shown.h > kMaxPixels) return false;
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
    const SDL_Rect into{0, 0, shown.w, shown.h};
    if (past) {
        const StretchSource from{
            reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                              static_cast<std::ptrdiff_t>(src.y) * pitch) +
                src.x,
            src.w, src.h, pitch};
        if (!StretchWindow(from, to.w, to.h, shown.x - to.x, shown.y - to.y, shown.w, shown.h,
                           static_cast<uint32_t*>(scratch->pixels->pixels), scratch->pixels->pitch))
            return false;
    } else {
        if (!s.source) {
            static uint32_t none = 0;
            s.source = SDL_CreateRGBSurfaceWithFormatFrom(&none, 1, 1, 32, 4, SDL_PIXELFORMAT_ARGB8888);
            if (!s.source) return false;
        }
        // The source header points at the texture's pixels for this one resampling (it never blits, so
        // SDL keeps nothing of it).
        s.source->pixels = const_cast<uint32_t*>(pixels);
        s.source->w = w;
        s.source->h = h;
        s.source->pitch = pitch;
        s.source->clip_rect = {0, 0, w, h};
        const SDL_Rect from = src;
        if (SDL_SoftStretchLinear(s.source, &from, scratch->pixels, &into) != 0) return false;
    }
    SDL_SetTextureColorMod(scratch->texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(scratch->texture, tint.a);
    SDL_SetTextureBlendMode(scratch->texture, static_cast<SDL_BlendMode>(blend));
    SDL_RenderCopy(r, scratch->texture, &into, &shown);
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
    if (s.source) {
        s.source->pixels = nullptr;
        SDL_FreeSurface(s.source);
        s.source = nullptr;
    }
}

} // namespace eng
