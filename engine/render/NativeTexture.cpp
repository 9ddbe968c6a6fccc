/*
 * Turns pictures into ARGB8888 textures for the current renderer and gives the software renderer's
 * drawing code direct access to their pixels. FromSurface converts a finished surface, while
 * FilledInPlace lets a callback write into the texture's own memory and then reorders the channels
 * there. Both report whether the picture is fully opaque and return null on failure. Pixels reads
 * back the streaming kind that both make under the software renderer.
 */
#include "engine/render/NativeTexture.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace eng {

namespace {

// Whether every pixel of 32-bit ARGB rows has full alpha.
bool AllOpaque(const Uint8* pixels, int pitch, int w, int h) {
    for (int y = 0; y < h; ++y) {
        // The pitch counts bytes and may be larger than w * 4, so each row's start is computed
        // from it.
        const auto* row = reinterpret_cast<const Uint32*>(pixels + static_cast<size_t>(y) * pitch);
        Uint32 all = 0xFF000000u;
        for (int x = 0; x < w; ++x)
            all &= row[x];
        // The AND keeps an alpha of FF only if each pixel in the row has it: one pixel with alpha
        // 80 leaves 80 and ends the scan after that row.
        if ((all >> 24) != 0xFF) return false;
    }
    return true;
}

} // namespace

// The surface is only read and stays the caller's to free; opaque is true only when a texture is
// returned.
SDL_Texture* NativeTexture::FromSurface(SDL_Surface* surface, bool& opaque) {
    SDL_Renderer* r = RenderDevice::Renderer();
    opaque = false;
    if (!r || !surface) return nullptr;
    // Streaming textures of the software renderer hand out their own pixels when locked: the picture is
    // converted straight into them, without a converted copy in between.
    const int access = RenderDevice::IsSoftware() ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* native = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, access, surface->w, surface->h);
    bool ok = native != nullptr;
    if (ok && access == SDL_TEXTUREACCESS_STREAMING) {
        void* to = nullptr;
        int pitch = 0;
        ok = SDL_LockTexture(native, nullptr, &to, &pitch) == 0 &&
             SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                               surface->pitch, SDL_PIXELFORMAT_ARGB8888, to, pitch) == 0;
        // Read before unlocking, while the locked pointer is still valid.
        if (ok) opaque = AllOpaque(static_cast<const Uint8*>(to), pitch, surface->w, surface->h);
        // Tests the pointer rather than ok, so a failed conversion after a successful lock is
        // unlocked too.
        if (to) SDL_UnlockTexture(native);
    } else if (ok) {
        // A surface already in ARGB8888 is uploaded as it is; otherwise a temporary copy is made,
        // and only that copy is freed below.
        SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                                ? surface
                                : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        ok = argb && SDL_UpdateTexture(native, nullptr, argb->pixels, argb->pitch) == 0;
        if (ok) opaque = AllOpaque(static_cast<const Uint8*>(argb->pixels), argb->pitch, argb->w, argb->h);
        if (argb && argb != surface) SDL_FreeSurface(argb);
    }
    if (!ok) {
        if (native) SDL_DestroyTexture(native);
        return nullptr;
    }
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
    return native;
}

// Returns null without calling fill unless the renderer is the software one and both sizes are
// positive. The callback gets an RGBA32 surface that lies directly over the texture's memory,
// valid only during the call; returning false discards the texture.
SDL_Texture* NativeTexture::FilledInPlace(int width, int height,
                                          const std::function<bool(SDL_Surface*)>& fill, bool& opaque) {
    SDL_Renderer* r = RenderDevice::Renderer();
    opaque = false;
    if (!r || !RenderDevice::IsSoftware() || width <= 0 || height <= 0) return nullptr;
    SDL_Texture* native =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!native) return nullptr;
    void* to = nullptr;
    int pitch = 0;
    SDL_Surface* rgba = nullptr;
    // The order matters: the surface needs the locked pointer, and fill runs only when both exist.
    bool ok =
        SDL_LockTexture(native, nullptr, &to, &pitch) == 0 &&
        (rgba = SDL_CreateRGBSurfaceWithFormatFrom(to, width, height, 32, pitch, SDL_PIXELFORMAT_RGBA32)) &&
        fill(rgba);
    // RGBA rows into ARGB ones in place, a row at a time through a buffer of one row.
    std::vector<Uint8> row(ok ? static_cast<size_t>(width) * 4 : 0);
    for (int y = 0; ok && y < height; ++y) {
        Uint8* at = static_cast<Uint8*>(to) + static_cast<size_t>(y) * pitch;
        // Both formats take four bytes a pixel, so a converted row fits back exactly: bytes 10 20
        // 30 FF (R, G, B, A) become the value FF102030. The row buffer keeps source and
        // destination from overlapping.
        ok = SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_RGBA32, at, pitch, SDL_PIXELFORMAT_ARGB8888,
                               row.data(), width * 4) == 0;
        if (ok) std::memcpy(at, row.data(), row.size());
    }
    // Only after the conversion is alpha in the top byte, where AllOpaque looks for it.
    if (ok) opaque = AllOpaque(static_cast<const Uint8*>(to), pitch, width, height);
    if (rgba) SDL_FreeSurface(rgba); // a header only: the pixels are the texture's
    if (to) SDL_UnlockTexture(native);
    if (!ok) {
        SDL_DestroyTexture(native);
        return nullptr;
    }
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
    return native;
}

// Succeeds only for streaming ARGB8888 textures under the software renderer. The pointer leads
// into the texture's own pixels, so it must not outlive the texture. Width and height may already
// be written when this returns false, so use them only on success.
bool NativeTexture::Pixels(SDL_Texture* texture, const uint32_t*& pixels, int& pitchBytes, int& width,
                           int& height) {
    if (!texture || !RenderDevice::IsSoftware()) return false;
    Uint32 format = 0;
    int access = 0;
    if (SDL_QueryTexture(texture, &format, &access, &width, &height) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING || format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    void* p = nullptr;
    if (SDL_LockTexture(texture, nullptr, &p, &pitchBytes) != 0) return false;
    SDL_UnlockTexture(texture); // the software renderer's lock is a pointer into the texture's own surface
    pixels = static_cast<const uint32_t*>(p);
    return true;
}

} // namespace eng
