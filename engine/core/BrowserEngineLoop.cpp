// The browser main loop: one frame per call of the page's frame callback (requestAnimationFrame), in the
// same frame order as on desktops. The page must not block, so Run hands the loop to the browser and
// does not return. A scenario run steps the virtual clock one frame per callback, as headless runs do,
// so that its timings do not depend on the machine; a player's game runs on the real clock.
#include <emscripten.h>

#include <chrono>

#include "engine/core/Engine.h"

namespace eng {
namespace {

std::chrono::steady_clock::time_point g_last;

void Step() {
    if (Engine::QuitRequested()) {
        emscripten_cancel_main_loop();
        const int code = Engine::ExitCode();
        Engine::Shutdown();
        // The page (and the browser test runner) learns the end of the run and its status here.
        EM_ASM(
            {
                if (Module.onGameExit) Module.onGameExit($0);
            },
            code);
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (Engine::InBackground()) {
        for (auto& s : Engine::Systems())
            s->BeginFrame();
        g_last = now;
        return;
    }
    if (Engine::Options().headless || !Engine::Options().script.empty()) {
        Engine::Frame();
    } else {
        const double dt = std::chrono::duration<double>(now - g_last).count();
        Engine::Frame(dt);
    }
    g_last = now;
}

} // namespace

int Engine::Run() {
    g_last = std::chrono::steady_clock::now();
    emscripten_set_main_loop(Step, 0, 1); // unwinds out of main; the browser calls Step from now on
    return ExitCode();
}

} // namespace eng
