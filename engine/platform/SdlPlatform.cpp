#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/EngineOptions.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/LoadedLibraries.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlWindow.h"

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

float SdlWindow::PixelScale() {
    if (!g_window) return 1;
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(g_window, &w, &h);
    SDL_GetWindowSizeInPixels(g_window, &pw, &ph);
    return w > 0 && pw > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.0f;
}

/// SDL start-up, the window, and the event pump feeding input, focus, resizes, the close button and quit
/// to the engine.
class SdlPlatform : public EngineSystem {
public:
    int Order() const override { return -1000; }

    bool Init(const EngineOptions& options) override {
        _headless = options.headless;
        if (options.headless) return true;             // no window; drawing goes offscreen, sound is recorded
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // fingers arrive as touches only
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The close button arrives as a window event the game may answer with a question; only a quit
        // from outside (a signal, the system logging out) ends the run at once.
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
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
        UpdateScreenSize();
        return true;
    }

    void BeginFrame() override { Pump(); }
    // Pumping again after drawing hands the freshest events to the next frame's input.
    void EndFrame() override { Pump(); }

    void Shutdown() override {
        if (g_window) {
            KeepLoadedLibrariesToExit();
            SDL_DestroyWindow(g_window);
        }
        SdlWindow::Set(nullptr);
    }

private:
    void UpdateScreenSize() {
        int pw = 0, ph = 0;
        SDL_GetWindowSizeInPixels(g_window, &pw, &ph);
        if (pw > 0 && ph > 0) Platform::SetScreenSize(pw, ph);
    }

    int FingerSlot(SDL_FingerID id, bool create) {
        if (auto it = _fingers.find(id); it != _fingers.end()) return it->second;
        if (!create) return -1;
        // The lowest free number from 1 (0 is the mouse).
        int slot = 1;
        while (
            std::any_of(_fingers.begin(), _fingers.end(), [slot](const auto& f) { return f.second == slot; }))
            ++slot;
        _fingers[id] = slot;
        return slot;
    }

    void Pump() {
        if (_headless || !g_window) return;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT:
                Engine::RequestQuit(0);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                _mouseDown = e.type == SDL_MOUSEBUTTONDOWN;
                Input::FeedPointer(0, e.button.x * SdlWindow::PixelScale(),
                                   e.button.y * SdlWindow::PixelScale(), _mouseDown);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                Input::FeedPointer(0, e.motion.x * SdlWindow::PixelScale(),
                                   e.motion.y * SdlWindow::PixelScale(), _mouseDown);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const bool down = e.type != SDL_FINGERUP;
                int slot = FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                if (slot < 0) break;
                int pw = 0, ph = 0;
                SDL_GetWindowSizeInPixels(g_window, &pw, &ph);
                Input::FeedPointer(slot, e.tfinger.x * pw, e.tfinger.y * ph, down);
                if (!down) _fingers.erase(e.tfinger.fingerId);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (e.key.repeat) break;
                // Android's back key is the phone's Esc.
                std::string name =
                    e.key.keysym.sym == SDLK_AC_BACK ? "escape" : SDL_GetKeyName(e.key.keysym.sym);
                std::transform(name.begin(), name.end(), name.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                if (!name.empty()) Input::FeedKey(name, e.type == SDL_KEYDOWN);
                break;
            }
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    Engine::RequestClose();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Engine::SetFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Engine::SetFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    Engine::SetBackground(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    Engine::SetBackground(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UpdateScreenSize();
                    break;
                default:
                    break;
                }
                break;
            default:
                break;
            }
        }
    }

    bool _headless = false;
    bool _mouseDown = false;
    std::unordered_map<SDL_FingerID, int> _fingers;
};

DG_ENGINE_SYSTEM(SdlPlatform);

} // namespace eng
