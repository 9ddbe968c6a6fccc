#pragma once
#include <cstddef>
#include <cstdint>

struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_Color;

namespace eng {

class Texture;

/// Copies of file textures made ahead at the exact pixel size (and mirroring) they are drawn at, for the
/// software renderer: there a scaled or mirrored copy costs temporary surfaces and a resample every
/// frame, while a same-size copy is one blended blit. The copies are resampled the way the renderer
/// itself resamples, so the picture is the same. A size is copied once it is drawn on two frames in a
/// row (sizes that change every frame, as in a tween, go the ordinary way); copies not drawn for a
/// while are dropped. A draw reaching past the output is copied only where it shows (a backdrop larger
/// than the screen, held still by its camera), and made whole once it moves to show another part.
/// Engine-internal (Graphics).
class SoftwareCopyCache {
public:
    /// Draws the `src` part of the texture onto `dst` (window pixels), mirrored by `flip`
    /// (SDL_RendererFlip bits), tinted; false when no copy serves this draw and the caller must draw it.
    static bool Copy(const Texture& texture, SDL_Texture* native, const SDL_Rect& src, const SDL_FRect& dst,
                     int flip, SDL_Color tint);
    /// Starts a frame: copies unused for a while are freed.
    static void NextFrame();
    /// Frees every copy and source picture (textures forgotten, renderer gone).
    static void Clear();
    /// Pixels held by the copies now.
    static size_t Pixels();
};

} // namespace eng
