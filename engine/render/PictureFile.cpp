// PNG files of plain pictures, through SDL_image.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/render/Picture.h"

namespace eng {

// Decodes the file and converts it to ARGB8888, so each pixel fits one uint32_t of Picture
// whatever format the file had. `out` is written only once both steps have succeeded.
bool LoadPicture(const std::string& path, Picture& out, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = std::string("cannot read ") + path + " (" + IMG_GetError() + ")";
        return false;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) {
        error = std::string("cannot convert ") + path + " (" + SDL_GetError() + ")";
        return false;
    }
    out.width = argb->w;
    out.height = argb->h;
    out.pixels.resize(static_cast<size_t>(argb->w) * argb->h);
    // Copied row by row because a surface's pitch may be larger than width * 4, while Picture
    // keeps its rows without gaps.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(&out.pixels[static_cast<size_t>(y) * argb->w],
                    static_cast<const char*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch,
                    static_cast<size_t>(argb->w) * 4);
    SDL_FreeSurface(argb);
    return true;
}

namespace {
/// Writes `pixels` (rows of `width` pixels, no padding, in `format`) to `path` as a PNG.
bool WritePng(const std::string& path, void* pixels, int width, int height, Uint32 format,
              std::string& error) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, format);
    if (!s) {
        error = std::string("cannot write ") + path + " (" + SDL_GetError() + ")";
        return false;
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) error = std::string("cannot write ") + path + " (" + IMG_GetError() + ")";
    return ok;
}
} // namespace

bool SavePicture(const std::string& path, const Picture& picture, std::string& error) {
    return WritePng(path, const_cast<uint32_t*>(picture.pixels.data()), picture.width, picture.height,
                    SDL_PIXELFORMAT_ARGB8888, error);
}

bool SavePictureSpent(const std::string& path, Picture& picture, std::string& error) {
    // SDL_image writes bytes in the order R, G, B, A; a picture in another order it converts first, into a
    // copy of its size. Here each pixel is put in that order where it is.
    for (uint32_t& pixel : picture.pixels) {
        const uint32_t argb = pixel;
        const uint8_t bytes[4] = {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                                  static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 24)};
        std::memcpy(&pixel, bytes, 4);
    }
    return WritePng(path, picture.pixels.data(), picture.width, picture.height, SDL_PIXELFORMAT_RGBA32,
                    error);
}

} // namespace eng
