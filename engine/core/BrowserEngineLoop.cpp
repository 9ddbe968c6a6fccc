// The browser main loop: one frame per call of the page's frame callback (requestAnimationFrame), in the
// same frame order as on desktops. The page must not block, so Run hands the loop to the browser and
// does not return. A scenario run steps the virtual clock, as headless runs do, so that its timings do not
// depend on the machine: one frame per callback, or several with only the last drawn when the page asks
// (Module.dgFramesPerCallback: the browser tests play faster than in real time that way; a picture check
// draws its own frame). A player's game runs on the real clock.
#include <emscripten.h>

#include <algorithm>
#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace eng {
namespace {

std::chrono::steady_clock::time_point g_last;
bool g_firstFrameDone = false;
int g_framesPerCallback = 1;

// Main-thread time of the latest frames, for measurements from the page (dg_frame_times).
constexpr int kFrameTimes = 8192;
float g_frameMs[kFrameTimes];
int g_frameCount = 0;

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
        for (int i = 0; i < g_framesPerCallback && !Engine::QuitRequested(); ++i)
            Engine::Frame(-1, i == g_framesPerCallback - 1);
    } else {
        const double dt = std::chrono::duration<double>(now - g_last).count();
        Engine::Frame(dt);
    }
    g_last = now;
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - now).count();
    g_frameMs[g_frameCount % kFrameTimes] = static_cast<float>(ms);
    ++g_frameCount;
    if (!g_firstFrameDone) {
        g_firstFrameDone = true;
        EM_ASM({
            if (Module.onFirstFrame) Module.onFirstFrame();
        });
    }
}

} // namespace

// For measurements: the main-thread milliseconds of up to `max` latest frames into `out`, newest last;
// answers how many. dg_frame_times_reset starts over.
extern "C" EMSCRIPTEN_KEEPALIVE int dg_frame_times(float* out, int max) {
    const int n = std::min({max, g_frameCount, kFrameTimes});
    for (int i = 0; i < n; ++i)
        out[i] = g_frameMs[(g_frameCount - n + i) % kFrameTimes];
    return n;
}
extern "C" EMSCRIPTEN_KEEPALIVE void dg_frame_times_reset() {
    g_frameCount = 0;
}

int Engine::Run() {
    // A scenario run keeps the timing of a headless one, frame for frame: the virtual clock (Step) and
    // scene loads that finish in the frame they are asked for.
    if (!Options().script.empty()) {
        SceneManager::SetLoadsFinishAtOnce(true);
        g_framesPerCallback = std::clamp(EM_ASM_INT({ return Module.dgFramesPerCallback | 0; }), 1, 8);
    }
    g_last = std::chrono::steady_clock::now();
    emscripten_set_main_loop(Step, 0, 1); // unwinds out of main; the browser calls Step from now on
    return ExitCode();
}

} // namespace eng
