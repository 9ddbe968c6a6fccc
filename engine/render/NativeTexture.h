#pragma once
#include <cstdint>
#include <functional>

struct SDL_Surface;
struct SDL_Texture;

namespace eng {

/// Renderer textures made from decoded pictures, in the output's own pixel format (32-bit ARGB), so that
/// drawing them never swaps colour channels. In the software renderer they keep their pixels readable
/// (the copy cache and the rotated-quad drawing read them in place instead of decoding the file again).
/// Engine-internal (render).
class NativeTexture {
public:
    /// A texture holding the surface's pixels (the surface stays the caller's); nullptr on failure, with
    /// SDL's error set. `opaque` tells whether every pixel has full alpha.
    static SDL_Texture* FromSurface(SDL_Surface* surface, bool& opaque);
    /// A width x height texture whose pixels `fill` writes in place, as 32-bit RGBA rows (a surface over
    /// the texture's own pixels, which the software renderer hands out), turned into the output's format
    /// there: a picture made this way never has a second buffer of its size. nullptr when the renderer
    /// cannot (not the software one) or `fill` returns false; the caller then makes it with FromSurface.
    static SDL_Texture* FilledInPlace(int width, int height, const std::function<bool(SDL_Surface*)>& fill,
                                      bool& opaque);
    /// The pixels of a texture made by FromSurface in the software renderer, read in place (32-bit ARGB);
    /// false when they cannot be read (an accelerated renderer, a render target).
    static bool Pixels(SDL_Texture* texture, const uint32_t*& pixels, int& pitchBytes, int& width,
                       int& height);
};

} // namespace eng
