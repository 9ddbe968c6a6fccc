#pragma once

#include "engine/core/Math.h"

struct SDL_Color;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

/// Rotated (or sheared) quads drawn straight into the software renderer's output surface: the renderer's
/// own triangle path builds and blends a temporary picture per triangle, which made tilted parts the
/// largest cost of a frame. Each covered pixel takes the picture's nearest texel (as that path does),
/// modulated by the tint and blended over the output. Engine-internal (Graphics).
class SoftwareQuad {
public:
    /// Draws the `uv` part of `native` (nullptr: a plain colour) onto the parallelogram `corners` (window
    /// pixels; bottom-left, top-left, top-right, bottom-right). False when this cannot draw it (no
    /// software output, a render target or scaling in use, not a parallelogram, pixels not readable) and
    /// the caller must.
    static bool Draw(SDL_Texture* native, const Vec2 corners[4], const Vec2 uv[4], SDL_Color tint);
    /// Writes the quad's texels unblended and untinted into `out` (32-bit ARGB; corners in its pixels),
    /// leaving the pixels outside the quad as they were; false as for Draw.
    static bool DrawInto(SDL_Surface* out, SDL_Texture* native, const Vec2 corners[4], const Vec2 uv[4]);
};

} // namespace eng
