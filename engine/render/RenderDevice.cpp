#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/platform/Platform.h"
#include "engine/render/SoftwareCopyCache.h"
#include "engine/render/SoftwareScaledCopy.h"

namespace eng {

namespace {
void Prepare(SDL_Renderer* r) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}
} // namespace

bool RenderDevice::OpenWindow(SDL_Window* window) {
    Close();
    // Without a graphics device OpenGL is drawn by the processor too (Mesa's llvmpipe), after compiling
    // its shaders at start: SDL's software renderer draws the same pictures, starts at once, and hands the
    // window's pixels straight to the display. A renderer named in SDL_RENDER_DRIVER is taken as named.
    if (!DeviceFacts::GraphicsDevice() && !SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        _renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!_renderer)
        _renderer = SDL_CreateRenderer(
            window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!_renderer)
        _renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!_renderer) {
        Log::Error(std::string("renderer: cannot draw into the window: ") + SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    Log::Info(std::string("renderer: ") + info.name);
    _software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Presents that do not wait for the display are paced by the loop, at the display's rate. SDL's
    // software renderer says it waits (its flags carry vsync) but hands each frame over at once.
    SDL_DisplayMode mode{};
    const int rate =
        SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    const bool waits = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !_software;
    Engine::SetFrameInterval(waits ? 0.0 : 1.0 / rate);
    Prepare(_renderer);
    ++_generation;
    return true;
}

bool RenderDevice::OpenOffscreen(int width, int height) {
    Close();
    _surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (_surface) _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) {
        Log::Error(std::string("renderer: cannot draw offscreen: ") + SDL_GetError());
        if (_surface) SDL_FreeSurface(_surface);
        _surface = nullptr;
        return false;
    }
    Prepare(_renderer);
    _software = true;
    ++_generation;
    return true;
}

void RenderDevice::Close() {
    SoftwareCopyCache::Clear(); // its copies belong to this renderer
    SoftwareScaledCopy::Clear();
    Engine::SetFrameInterval(0);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    _renderer = nullptr;
    _surface = nullptr;
    _software = false;
    ++_generation;
}

int RenderDevice::Width() {
    if (_surface) return _surface->w;
    int w = 0, h = 0;
    if (_renderer && SDL_GetRendererOutputSize(_renderer, &w, &h) == 0) return w;
    return Platform::ScreenWidth();
}

int RenderDevice::Height() {
    if (_surface) return _surface->h;
    int w = 0, h = 0;
    if (_renderer && SDL_GetRendererOutputSize(_renderer, &w, &h) == 0) return h;
    return Platform::ScreenHeight();
}

float RenderDevice::VectorScale() {
    return std::clamp(static_cast<float>(Height()) / 1080.0f, 1.0f, 2.0f);
}

void RenderDevice::ResizeOffscreen(int width, int height) {
    if (!_surface || (_surface->w == width && _surface->h == height)) return;
    OpenOffscreen(width, height);
}

} // namespace eng
