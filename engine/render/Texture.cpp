/*
 * Ties each renderer texture to the renderer generation it was made in, which decides whether the
 * pointer may still be used or destroyed.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include "engine/render/RenderDevice.h"
#include "engine/render/TextureLoader.h"

namespace eng {

Texture::Texture(std::string source, int width, int height)
    : _source(std::move(source)), _width(width), _height(height) {}

Texture::~Texture() {
    ReleaseNative();
}

SDL_Texture* Texture::Native() const {
    // TextureLoader::NextFrame compares this stamp with the scene's first frame to choose what to
    // release.
    _lastUsed = TextureLoader::Frame();
    if (_native && _nativeGeneration != RenderDevice::Generation()) {
        _native = nullptr; // made for an earlier renderer, freed with it
        _failed = false;
    }
    if (_native || _failed || !RenderDevice::Renderer() || _generated) return _native;
    _native = TextureLoader::CreateNative(*this, _opaque);
    _failed = _native == nullptr;
    _nativeGeneration = RenderDevice::Generation();
    return _native;
}

void Texture::AdoptNative(SDL_Texture* native) {
    ReleaseNative();
    _native = native;
    _generated = true;
    _nativeGeneration = RenderDevice::Generation();
}

void Texture::ReleaseNative() const {
    // A texture of an earlier generation went with its renderer, so its pointer is only dropped:
    // destroying it would touch freed memory.
    if (_native && _nativeGeneration == RenderDevice::Generation()) SDL_DestroyTexture(_native);
    _native = nullptr;
}

} // namespace eng
