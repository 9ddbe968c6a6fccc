#include "game/services/WebPictureTexture.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/net/WebPicture.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

// The render layer offers no texture made from pixels in memory, so the upload is done here, the one
// place of the game that touches SDL.
std::unique_ptr<eng::Texture> MakeWebPictureTexture(const eng::WebPicture& picture,
                                                    const std::string& label) {
    auto texture = std::make_unique<eng::Texture>(label, picture.Width(), picture.Height());
    SDL_Texture* native = nullptr;
    if (SDL_Renderer* renderer = eng::RenderDevice::Renderer()) {
        native = SDL_CreateTextureFromSurface(renderer, picture.Surface());
        if (!native) eng::Log::Warning("picture " + label + ": no texture made: " + SDL_GetError());
    }
    // Adopted even when null: the texture must never try to load its label as a file.
    texture->AdoptNative(native);
    return texture;
}
