#pragma once
#include <cstdint>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace eng {

/// The one SDL renderer drawing goes through: on the window, or on an offscreen surface (headless).
/// Textures made for a renderer die with it; `Generation` changes at every open so they can tell.
/// Engine-internal (render, UI drawing goes through Graphics).
class RenderDevice {
public:
    /// Draws into the window: in software where OpenGL would be drawn by the processor too, else
    /// accelerated with vsync when possible, else in software. A renderer without vsync sets the engine's
    /// frame interval to the display's rate.
    static bool OpenWindow(SDL_Window* window);
    /// Draws into a software surface of that size (headless runs, tests, benchmarks).
    static bool OpenOffscreen(int width, int height);
    static void Close();
    static SDL_Renderer* Renderer() { return _renderer; }
    /// The offscreen surface, nullptr when drawing into a window.
    static SDL_Surface* Surface() { return _surface; }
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
    static inline SDL_Renderer* _renderer = nullptr;
    static inline SDL_Surface* _surface = nullptr;
    static inline uint32_t _generation = 0;
    static inline bool _software = false;
};

} // namespace eng
