#pragma once
#include <string>

struct SDL_Surface;

namespace eng {

/// SVG text rasterised at a pixel size (32-bit RGBA, with SDL_image's pixels: the same nanosvg, in
/// engine/render/nanosvg), or nullptr when it cannot be read (SDL_GetError says why). A large picture is cut
/// into bands of rows that are rasterised at once on worker threads where the platform has them; the bands
/// share one reading of the text and every band gives its rows exactly the pixels of the picture rasterised
/// in one piece, so a picture's pixels depend only on the text and the size, never on how many processors
/// share the work. Engine-internal.
/// With `into` (a 32-bit RGBA surface, e.g. over a texture's own pixels), a picture is rasterised straight
/// into it when it is the size the picture comes out at, and `into` is returned; any other result is a new
/// surface, as without it.
SDL_Surface* RasteriseSvg(const std::string& text, int width, int height, SDL_Surface* into = nullptr);

/// The same cut into `bands` bands of rows (at least one; RasteriseSvg takes as many as there are workers,
/// up to SvgBandsFor); the bands' pixels are the same for any number (tests).
SDL_Surface* RasteriseSvgInBands(const std::string& text, int width, int height, int bands,
                                 SDL_Surface* into = nullptr);

/// The largest number of bands RasteriseSvg cuts a picture of that size into (1: whole).
int SvgBandsFor(int width, int height);

} // namespace eng
