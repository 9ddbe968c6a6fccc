#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/EngineOptions.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/LoadedLibraries.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlWindow.h"
#include "engine/platform/SessionBus.h"

namespace eng {

namespace {
SDL_Window* g_window = nullptr;
} // namespace

SDL_Window* SdlWindow::Get() {
    return g_window;
}

void SdlWindow::Set(SDL_Window* window) {
    g_window = window;
}

void SdlWindow::UpdateScreenSize() {
    int pw = 0, ph = 0;
    if (g_window) SDL_GetWindowSizeInPixels(g_window, &pw, &ph);
    if (pw > 0 && ph > 0) Platform::SetScreenSize(pw, ph);
}

float SdlWindow::PixelScale() {
    if (!g_window) return 1;
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(g_window, &w, &h);
    SDL_GetWindowSizeInPixels(g_window, &pw, &ph);
    return w > 0 && pw > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.0f;
}

/// SDL start-up and the window. Its events are read by the event pump (engine/input/SdlEventPump.cpp).
class SdlPlatform : public EngineSystem {
public:
    int Order() const override { return -1000; }

    bool Init(const EngineOptions& options) override {
        if (options.headless) return true;             // no window; drawing goes offscreen, sound is recorded
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // fingers arrive as touches only
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The close button arrives as a window event the game may answer with a question; only a quit
        // from outside (a signal, the system logging out) ends the run at once.
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        NameAbsentSessionBus();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error(std::string("window: SDL video cannot start: ") + SDL_GetError() +
                       "; drawing offscreen");
            return false;
        }
        SDL_Window* w =
            SDL_CreateWindow("Digger Garage", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(64, options.screenWidth), std::max(64, options.screenHeight),
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!w) {
            Log::Error(std::string("window: cannot open: ") + SDL_GetError() + "; drawing offscreen");
            return false;
        }
        SdlWindow::Set(w);
        SdlWindow::UpdateScreenSize();
        return true;
    }

    void Shutdown() override {
        if (g_window) {
            KeepLoadedLibrariesToExit();
            SDL_DestroyWindow(g_window);
        }
        SdlWindow::Set(nullptr);
    }
};

DG_ENGINE_SYSTEM(SdlPlatform);

} // namespace eng
