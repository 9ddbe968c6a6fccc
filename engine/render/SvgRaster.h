#pragma once
#include <string>

struct SDL_Surface;

namespace eng {

/// SVG text rasterised at a pixel size (32-bit RGBA, with SDL_image's pixels: the same nanosvg, in
/// engine/render/nanosvg), or nullptr when it cannot be read (SDL_GetError says why). A large picture is cut
/// into bands of rows that are rasterised at once on worker threads where the platform has them (each band is
/// the same picture seen through a view box of its rows), so a full-screen background costs a fraction of its
/// time on one core. Engine-internal.
/// With `into` (a 32-bit RGBA surface, e.g. over a texture's own pixels), a picture cut into bands is
/// rasterised straight into it when it is the size the picture comes out at, and `into` is returned; any
/// other result is a new surface, as without it.
SDL_Surface* RasteriseSvg(const std::string& text, int width, int height, SDL_Surface* into = nullptr);

/// The number of bands RasteriseSvg cuts a picture of that size into (1: whole).
int SvgBandsFor(int width, int height);

} // namespace eng
