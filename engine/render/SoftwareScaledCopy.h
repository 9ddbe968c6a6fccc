#pragma once
#include <cstddef>

struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_Color;

namespace eng {

/// Scaled copies the copy cache does not keep (a size that changes every frame, as in a tween), drawn in
/// the software renderer as SDL draws them — the picture resampled to the drawn size, then copied 1:1
/// with its tint and blending — but through scratch pictures kept from frame to frame, one per way of
/// tinting and blending, instead of the temporary surfaces SDL makes and frees for every such draw. A
/// scratch picture holds a band of rows (64 across a 1080p screen), not the whole draw: the draw is
/// resampled and copied band after band, to the pixels of one whole copy. A draw reaching past the output
/// (a backdrop larger than the screen) has only its part inside resampled, to the pixels SDL's whole
/// resampling gives there. Engine-internal (Graphics).
class SoftwareScaledCopy {
public:
    /// Draws the `src` part of the texture (made by NativeTexture) onto `dst` (window pixels), tinted
    /// and blended (`blend`: an SDL_BlendMode); false when this draw is not one it makes (not scaled,
    /// mirrored, cut by a clip inside the output, an accelerated renderer) and the caller must draw it.
    static bool Copy(SDL_Texture* native, const SDL_Rect& src, const SDL_FRect& dst, int flip, SDL_Color tint,
                     int blend);
    /// Starts a frame: the scratch pictures go with the scene they were made for (the next one draws other
    /// sizes), and one not drawn with for a while is freed, so they hold what the scene draws now, not the
    /// largest of every scene before.
    static void NextFrame();
    /// Frees the scratch pictures (the renderer is closing).
    static void Clear();
    /// Pixels held by the scratch pictures now.
    static size_t Pixels();
};

} // namespace eng
