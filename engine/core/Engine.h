#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineOptions.h"
#include "engine/core/EngineSystem.h"

namespace eng {

/// The frame loop. Owns the systems; runs the frame order of EngineSystem.h over the World.
class Engine {
public:
    /// Sets up the platform facts, the settings, the assets root and every registered system.
    static bool Init(const EngineOptions& options);
    /// Runs frames until quit is requested (or the scenario ends); returns the process exit status. The
    /// platform's main loop (EngineLoop.cpp on desktops; in a browser the page's frame callback, and Run
    /// does not return).
    static int Run();
    /// Runs exactly one frame of `dt` seconds (the headless frame length when dt < 0). With `draw`
    /// false the frame is not drawn (everything else runs as in a drawn one).
    static void Frame(double dt = -1, bool draw = true);
    static void Shutdown();
    static void RequestQuit(int exitCode = 0);
    static bool QuitRequested();
    /// The window's close button (called by the platform layer; the automation runner's "close-window").
    /// With a close handler set the handler decides, so a game can ask the player first; without one the
    /// run ends with status 0.
    static void RequestClose();
    /// Sets the close handler; an empty function clears it. Runs on the main thread.
    static void SetCloseHandler(std::function<void()> handler);
    /// The status given to the last RequestQuit.
    static int ExitCode();
    static const EngineOptions& Options();
    /// The system of type T, or nullptr.
    template <class T> static T* GetSystem() {
        for (auto& s : Systems())
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    static const std::vector<std::unique_ptr<EngineSystem>>& Systems();

    /// Window focus / background changes (called by the platform layer). While in the background frames
    /// stop advancing, as on phones.
    static void SetFocus(bool focused);
    static void SetBackground(bool background);
    static bool InBackground();
    /// Code outside components (plugins, kits) hears focus and background changes here, on the main
    /// thread, right when the platform layer reports them.
    static void AddFocusListener(std::function<void(bool focused)> fn);
    static void AddBackgroundListener(std::function<void(bool background)> fn);

    /// Called before each frame by the automation runner (and after each frame for checks).
    static void SetFrameHook(std::function<void()> beforeFrame);

    /// The shortest time between the starts of two frames in a window, in seconds: set by the renderer
    /// when its presents do not wait for the display (no vsync); 0 when they do.
    static void SetFrameInterval(double seconds);
    static double FrameInterval();
};

} // namespace eng
