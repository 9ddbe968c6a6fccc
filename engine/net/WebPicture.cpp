#include "engine/net/WebPicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <mutex>

namespace eng {

std::shared_ptr<WebPicture> WebPicture::Decode(std::string_view bytes, std::string& error) {
    // Load the decoders once; later calls (from any thread) only decode.
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP); });
    if (bytes.empty()) {
        error = "empty reply, no picture";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = std::string("cannot read the reply: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) {
        error = std::string("not a picture: ") + IMG_GetError();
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
