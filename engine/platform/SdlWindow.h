#pragma once

struct SDL_Window;

namespace eng {

/// The game's window, made by the platform layer; nullptr in headless runs or when none could open.
class SdlWindow {
public:
    static SDL_Window* Get();
    static void Set(SDL_Window* window);
    /// Hands the window's size in drawable pixels to Platform (when it opens and when it changes).
    static void UpdateScreenSize();
    /// Window points to drawable pixels (high-DPI screens have more pixels than points).
    static float PixelScale();
};

} // namespace eng
