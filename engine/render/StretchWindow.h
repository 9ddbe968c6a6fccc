#pragma once
#include <cstdint>

namespace eng {

/// One window of a picture stretched with linear filtering, pixel for pixel as SDL's software stretch
/// (`SDL_SoftStretchLinear`, its SSE2 path) computes the whole: the same 16.16 source steps, the same
/// edge padding and one rounding after both directions. A draw that reaches past the output is resampled
/// only where it shows, with no picture of its whole size in between.
struct StretchSource {
    const uint32_t* pixels = nullptr; // the first pixel of the part stretched
    int w = 0, h = 0;                 // at least 2 x 2
    int pitch = 0;                    // bytes per row
};

/// Writes the pixels [x, x + w) x [y, y + h) of `src` stretched to `fullW` x `fullH` into `out` (`pitch`
/// bytes per row). False, writing nothing, for sizes SDL refuses or a window outside the stretched picture.
bool StretchWindow(const StretchSource& src, int fullW, int fullH, int x, int y, int w, int h, uint32_t* out,
                   int pitch);

} // namespace eng
