// SDL's events, read at the start and at the end of each frame: pointer, touch and key events are fed to
// input; focus, minimising, resizes, the close button and quit go to the engine and the platform.
#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/EngineOptions.h"
#include "engine/core/EngineSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlWindow.h"

namespace eng {
namespace {

// Empties SDL's queue twice a frame and turns events into calls on Input, Engine or SdlWindow. Two
// things outlive a single event: whether the left button is down, and which small number a
// touching finger has.
class SdlEventPump : public EngineSystem {
public:
    // Right after the window's system (-1000), before every other.
    int Order() const override { return -999; }

    void BeginFrame() override { Pump(); }
    // Pumping again after drawing hands the freshest events to the next frame's input.
    void EndFrame() override { Pump(); }

private:
    // SDL's finger ids can be any 64-bit value while input is fed small pointer numbers, so a
    // finger gets a number when it lands and keeps it until it lifts. With create false, an
    // unknown id gives -1.
    int FingerSlot(SDL_FingerID id, bool create) {
        if (auto it = _fingers.find(id); it != _fingers.end()) return it->second;
        if (!create) return -1;
        // The lowest free number from 1 (0 is the mouse).
        int slot = 1;
        // With 1 and 3 taken, the search passes 1 and stops at 2, so a lifted finger's number is
        // used again.
        while (
            std::any_of(_fingers.begin(), _fingers.end(), [slot](const auto& f) { return f.second == slot; }))
            ++slot;
        _fingers[id] = slot;
        return slot;
    }

    void Pump() {
        SDL_Window* window = SdlWindow::Get();
        if (Engine::Options().headless || !window) return;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT:
                Engine::RequestQuit(0);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // SDL also makes mouse events out of touches. Without this test a finger would be
                // fed twice, as pointer 0 and under its own number.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                _mouseDown = e.type == SDL_MOUSEBUTTONDOWN;
                // Mouse positions come in window units: at a scale of 2, (100, 50) is fed as (200,
                // 100).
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
                // Only a landing finger may take a number; a move or lift of an unknown one is
                // skipped.
                int slot = FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                if (slot < 0) break;
                int pw = 0, ph = 0;
                // Touch positions are fractions of the window, so they are multiplied by its size
                // in pixels and not by PixelScale: 0.5 across a width of 1080 gives 540.
                SDL_GetWindowSizeInPixels(window, &pw, &ph);
                Input::FeedPointer(slot, e.tfinger.x * pw, e.tfinger.y * ph, down);
                // The number is freed only after the lift has been fed under it.
                if (!down) _fingers.erase(e.tfinger.fingerId);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (e.key.repeat) break;
                // Android's back key is the phone's Esc.
                std::string name =
                    e.key.keysym.sym == SDLK_AC_BACK ? "escape" : SDL_GetKeyName(e.key.keysym.sym);
                // SDL's names have capitals, such as "Left Shift", which becomes "left shift". The
                // lambda takes unsigned char because tolower is undefined for the negative values
                // that bytes of non-ASCII names can have.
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
                // Sent for size changes made by the program as well as by the user, unlike
                // SDL_WINDOWEVENT_RESIZED.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    SdlWindow::UpdateScreenSize();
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

    bool _mouseDown = false;
    std::unordered_map<SDL_FingerID, int> _fingers;
};

} // namespace

DG_ENGINE_SYSTEM(SdlEventPump);

} // namespace eng
