#pragma once
#include <cstdint>
#include <string>

struct SDL_Texture;
struct SDL_Surface;

namespace eng {

/// A picture the renderer can draw. Sizes are logical pixels (the picture's own size, e.g. an SVG's
/// width/height); the pixels behind it may be rasterised at a different resolution. The pixels load on
/// first draw, so atlases and sprite sizes are usable without a renderer (headless, no drawing).
/// Owned by the texture cache or by its creator; sprites hold plain pointers.
class Texture {
public:
    Texture(std::string source, int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Logical width in pixels.
    int width() const { return _width; }
    /// Logical height in pixels.
    int height() const { return _height; }
    /// The file it comes from, or a label for generated textures.
    const std::string& source() const { return _source; }

    /// The renderer's texture, loading it on first use; nullptr when there is no renderer or it failed
    /// (the failure is logged once). Engine-internal.
    SDL_Texture* Native() const;
    /// Adopts an already made renderer texture (render targets, text runs). Engine-internal.
    void AdoptNative(SDL_Texture* native);
    /// Drops the renderer texture (it reloads on the next use), e.g. when the renderer goes away.
    void ReleaseNative() const;
    /// True when the pixels come from the source file (not adopted), so they can be read again.
    bool FromFile() const { return !_generated; }
    /// True while the renderer texture is made (it is made on first use, and again after a release).
    bool Loaded() const { return _native != nullptr; }
    /// The frame (TextureLoader::NextFrame's count) in which the renderer texture was last asked for.
    uint64_t LastUsed() const { return _lastUsed; }
    /// True when every pixel of the loaded picture has full alpha (it can then be copied without
    /// blending when drawn untinted).
    bool Opaque() const { return _opaque; }

private:
    std::string _source;
    int _width = 0, _height = 0;
    mutable SDL_Texture* _native = nullptr;
    mutable uint32_t _nativeGeneration = 0;
    mutable uint64_t _lastUsed = 0;
    mutable bool _failed = false;
    mutable bool _opaque = false;
    bool _generated = false; // adopted natives cannot be reloaded from a file
};

} // namespace eng
