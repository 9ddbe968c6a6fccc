#include "engine/net/WebPicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <mutex>

#include "engine/net/PictureHeader.h"

namespace eng {

std::shared_ptr<WebPicture> WebPicture::Decode(std::string_view bytes, std::string& error) {
    // Load the decoders once; later calls (from any thread) only decode.
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    // The header says what decoding would cost: a few bytes may declare gigabytes of pixels.
    PictureHeader header;
    if (!ReadPictureHeader(bytes, header, error) || !FitsPictureBudget(header, error)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = std::string("cannot read the reply: ") + SDL_GetError();
        return nullptr;
    }
    // The decoder of the format the header named, and no other.
    SDL_Surface* loaded = header.format == PictureFormat::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    if (!loaded) {
        error = std::string("not a picture: ") + IMG_GetError();
        return nullptr;
    }
    if (static_cast<uint32_t>(loaded->w) != header.width ||
        static_cast<uint32_t>(loaded->h) != header.height) {
        error = "not a picture: decoded to another size than its header declares";
        SDL_FreeSurface(loaded);
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = std::string("cannot convert the picture: ") + SDL_GetError();
        return nullptr;
    }
    return std::shared_ptr<WebPicture>(new WebPicture(rgba));
}

WebPicture::~WebPicture() {
    SDL_FreeSurface(_surface);
}

int WebPicture::Width() const {
    return _surface->w;
}

int WebPicture::Height() const {
    return _surface->h;
}

int WebPicture::Pitch() const {
    return _surface->pitch;
}

const uint8_t* WebPicture::Pixels() const {
    return static_cast<const uint8_t*>(_surface->pixels);
}

} // namespace eng
