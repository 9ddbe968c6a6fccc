#pragma once
#include <cstdint>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace eng {

/// The one SDL renderer drawing goes through: on the window, or on an offscreen surface (headless).
/// A window drawn in software draws on an offscreen surface too, the same as headless, and each present
/// copies it into the window's own pixels: every software drawing path is the same in both.
/// Textures made for a renderer die with it; `Generation` changes at every open so they can tell.
/// Engine-internal (render, UI drawing goes through Graphics).
class RenderDevice {
public:
    /// Draws for the window: in software where OpenGL would be drawn by the processor too (on an offscreen
    /// surface of the window's size, presented into the window's pixels), else accelerated with vsync when
    /// possible, else in SDL's software renderer on the window. Presents that do not wait for the display
    /// set the engine's frame interval to the display's rate.
    static bool OpenWindow(SDL_Window* window);
    /// Draws into a software surface of that size (headless runs, tests, benchmarks).
    static bool OpenOffscreen(int width, int height);
    static void Close();
    /// Before a frame is drawn: the drawing surface takes the output's size (the window's pixels, or the
    /// platform's screen size headless) when it changed.
    static void FollowOutputSize();
    /// Shows the frame drawn: into the window (a copy of the drawing surface, or the renderer's present);
    /// nothing headless.
    static void Present();
    /// The frame shown, as 0xAARRGGBB pixels of Width() x Height() (`pitch` bytes a row): a window's own
    /// pixels when a drawing surface is presented into it, else what the renderer holds. False with SDL's
    /// error when they cannot be read.
    static bool ReadPixels(uint32_t* out, int pitch);
    static SDL_Renderer* Renderer() { return _renderer; }
    /// The surface drawn on (headless, or a window drawn in software); nullptr when the renderer draws
    /// into the window itself. It holds the last frame drawn.
    static SDL_Surface* Surface() { return _surface; }
    /// The window a drawing surface is presented into; nullptr headless and for a renderer on the window.
    static SDL_Window* PresentedWindow() { return _window; }
    static uint32_t Generation() { return _generation; }
    /// True when the renderer draws on the CPU (offscreen, or a window without an accelerated driver).
    static bool IsSoftware() { return _software; }
    /// Output size in pixels (the current render target's size is the same: targets are screen-sized).
    static int Width();
    static int Height();
    /// Raster scale for vector art: fits the output's pixel density against the 1080-pixel reference
    /// height, at least 1, capped at 2.
    static float VectorScale();
    /// Resizes the offscreen surface (no effect on a window, which follows itself).
    static void ResizeOffscreen(int width, int height);

private:
    static bool OpenSurface(int width, int height);
    static bool PresentsOnSurface(SDL_Window* window);

    static inline SDL_Renderer* _renderer = nullptr;
    static inline SDL_Surface* _surface = nullptr;
    static inline SDL_Window* _window = nullptr;
    static inline uint32_t _generation = 0;
    static inline bool _software = false;
};

} // namespace eng
