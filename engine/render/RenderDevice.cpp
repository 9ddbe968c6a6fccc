#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <algorithm>
#include <cstdint>
#include <cstring>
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

int DisplayRate(SDL_Window* window) {
    SDL_DisplayMode mode{};
    return SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

// A window's pixels in the drawing surface's layout (32 bits, red, green, blue from the top byte down; a
// window's fourth byte is not shown) take the frame row by row; any other layout is converted by SDL.
void CopyFrame(SDL_Surface& frame, SDL_Surface& window) {
    const Uint32 format = window.format->format;
    if ((format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) || window.w != frame.w ||
        window.h != frame.h) {
        SDL_BlitSurface(&frame, nullptr, &window, nullptr);
        return;
    }
    if (SDL_MUSTLOCK(&window) && SDL_LockSurface(&window) != 0) return;
    const auto* from = static_cast<const uint8_t*>(frame.pixels);
    auto* to = static_cast<uint8_t*>(window.pixels);
    const size_t row = static_cast<size_t>(frame.w) * 4;
    if (frame.pitch == window.pitch)
        std::memcpy(to, from, static_cast<size_t>(frame.pitch) * frame.h);
    else
        for (int y = 0; y < frame.h; ++y)
            std::memcpy(to + static_cast<size_t>(y) * window.pitch,
                        from + static_cast<size_t>(y) * frame.pitch, row);
    if (SDL_MUSTLOCK(&window)) SDL_UnlockSurface(&window);
}
} // namespace

bool RenderDevice::OpenWindow(SDL_Window* window) {
    Close();
    // Without a graphics device OpenGL is drawn by the processor too (Mesa's llvmpipe), after compiling
    // its shaders at start: drawing in software starts at once and hands the window's pixels straight to
    // the display. A renderer named in SDL_RENDER_DRIVER is taken as named ("software" is this one).
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool software = named ? SDL_strcasecmp(named, "software") == 0 : !DeviceFacts::GraphicsDevice();
    if (software) {
        // Without this SDL would put the window's pixels on an OpenGL texture, and the GL start cost stays.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (PresentsOnSurface(window)) return true;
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
    const bool waits = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !_software;
    Engine::SetFrameInterval(waits ? 0.0 : 1.0 / DisplayRate(window));
    Prepare(_renderer);
    ++_generation;
    return true;
}

bool RenderDevice::PresentsOnSurface(SDL_Window* window) {
    SDL_Surface* pixels = SDL_GetWindowSurface(window);
    if (!pixels) {
        Log::Info(std::string("renderer: the window's pixels cannot be reached (") + SDL_GetError() +
                  "); SDL's renderer draws into it");
        return false;
    }
    if (!OpenSurface(pixels->w, pixels->h)) return false;
    _window = window;
    Log::Info("renderer: software, presented into the window's pixels");
    Engine::SetFrameInterval(1.0 / DisplayRate(window)); // a copy into the window never waits
    return true;
}

bool RenderDevice::OpenOffscreen(int width, int height) {
    Close();
    return OpenSurface(width, height);
}

bool RenderDevice::OpenSurface(int width, int height) {
    _surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (_surface) _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) {
        Log::Error(std::string("renderer: cannot draw offscreen: ") + SDL_GetError());
        if (_surface) SDL_FreeSurface(_surface);
        _surface = nullptr;
        return false;
    }
    SDL_SetSurfaceBlendMode(_surface, SDL_BLENDMODE_NONE); // copied into a window as it is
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
    _window = nullptr;
    _software = false;
    ++_generation;
}

void RenderDevice::FollowOutputSize() {
    if (!_surface) return;
    if (!_window) {
        ResizeOffscreen(Platform::ScreenWidth(), Platform::ScreenHeight());
        return;
    }
    // A resized (or fullscreen) window gets new pixels of its new size; the drawing surface follows.
    SDL_Surface* pixels = SDL_GetWindowSurface(_window);
    if (!pixels || (std::max(1, pixels->w) == _surface->w && std::max(1, pixels->h) == _surface->h)) return;
    SDL_Window* window = _window;
    const double interval = Engine::FrameInterval();
    Close();
    if (OpenSurface(pixels->w, pixels->h)) _window = window;
    Engine::SetFrameInterval(interval);
}

void RenderDevice::Present() {
    if (!_renderer) return;
    if (!_window) {
        if (!_surface) SDL_RenderPresent(_renderer);
        return;
    }
    SDL_Surface* pixels = SDL_GetWindowSurface(_window);
    if (!pixels) return;
    CopyFrame(*_surface, *pixels);
    SDL_UpdateWindowSurface(_window);
}

bool RenderDevice::ReadPixels(uint32_t* out, int pitch) {
    if (!_renderer) return SDL_SetError("nothing is drawn") == 0;
    SDL_Surface* shown = _window ? SDL_GetWindowSurface(_window) : nullptr;
    if (shown && shown->w == _surface->w && shown->h == _surface->h) {
        if (SDL_MUSTLOCK(shown) && SDL_LockSurface(shown) != 0) return false;
        const bool ok = SDL_ConvertPixels(shown->w, shown->h, shown->format->format, shown->pixels,
                                          shown->pitch, SDL_PIXELFORMAT_ARGB8888, out, pitch) == 0;
        if (SDL_MUSTLOCK(shown)) SDL_UnlockSurface(shown);
        return ok;
    }
    return SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out, pitch) == 0;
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
    // A height of 1440 gives 1.33, 720 is raised to 1 and 2880 is capped at 2.
    return std::clamp(static_cast<float>(Height()) / 1080.0f, 1.0f, 2.0f);
}

void RenderDevice::ResizeOffscreen(int width, int height) {
    // Leaving early on an unchanged size matters: reopening replaces the renderer and so
    // invalidates every texture made for it.
    if (!_surface || (_surface->w == width && _surface->h == height)) return;
    OpenOffscreen(width, height);
}

} // namespace eng
