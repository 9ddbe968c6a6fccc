#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace eng {

/// A picture downloaded by a web request, decoded into an RGBA32 SDL surface (bytes R, G, B, A in memory
/// order; rows from the top). The render layer makes its texture from Surface(); the picture keeps
/// ownership of the surface.
class WebPicture {
public:
    /// Decodes a PNG or JPEG of at most kMaxWebPicturePixels from `bytes`, after reading its declared size
    /// from the header. Returns null and sets `error` for any other format, a larger picture, or bytes
    /// that do not decode. Safe to call from a worker thread.
    static std::shared_ptr<WebPicture> Decode(std::string_view bytes, std::string& error);

    ~WebPicture();
    WebPicture(const WebPicture&) = delete;
    WebPicture& operator=(const WebPicture&) = delete;

    /// Size in pixels.
    int Width() const;
    int Height() const;
    /// Bytes from one row to the next.
    int Pitch() const;
    /// The RGBA32 pixels, Height() rows of Pitch() bytes; valid as long as the picture lives.
    const uint8_t* Pixels() const;
    /// The decoded surface (owned by the picture; do not free it). Render turns it into a texture.
    SDL_Surface* Surface() const { return _surface; }

private:
    explicit WebPicture(SDL_Surface* surface) : _surface(surface) {}
    SDL_Surface* _surface;
};

} // namespace eng
