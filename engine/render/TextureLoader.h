#pragma once
#include <cstdint>
#include <string>

struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class Texture;

/// Picture files behind textures: their logical size read from the file's header, and their pixels.
/// Every file becomes one Texture, kept for the whole run (the texture cache).
class TextureLoader {
public:
    /// The cached texture of a picture file (".svg" or ".png"); nullptr with one log line when the file
    /// is missing or not a picture this loader reads.
    static const Texture* Get(const std::string& file);
    /// Rasterises the texture's file for the current renderer (SVG at RenderDevice::VectorScale());
    /// `opaque` tells whether the picture has no transparent pixel.
    static SDL_Texture* CreateNative(const Texture& texture, bool& opaque);
    /// The texture's file rasterised as CreateNative does, as a new surface the caller frees; nullptr
    /// when it cannot be read.
    static SDL_Surface* LoadPixels(const Texture& texture);
    /// Counts drawn frames (the draw passes call it as a frame begins). When a new scene becomes active,
    /// the pixels of every picture the last drawn frame did not draw are released before the new scene
    /// draws; once its first frame is drawn, so are those of every picture it did not draw (they load
    /// again when drawn, from the picture cache when they have an entry). A run holds the pictures of the
    /// scene it shows, not of every scene it showed, nor both scenes' at once.
    static void NextFrame();
    /// The count of NextFrame.
    static uint64_t Frame();
    /// Forgets every cached texture (tests) and the copies made of them. Sprites pointing at them become
    /// invalid.
    static void ClearCache();
};

} // namespace eng
