// The desktop main loop: frames back to back, on the real clock in a window, on the virtual one headless.
// In a window whose renderer does not wait for the display, frames start at most once an interval.
#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/FramePacer.h"

namespace eng {

int Engine::Run() {
    using clock = std::chrono::steady_clock;
    auto seconds = [](clock::time_point t) {
        return std::chrono::duration<double>(t.time_since_epoch()).count();
    };
    auto last = clock::now();
    FramePacer pacer;
    while (!QuitRequested()) {
        if (InBackground()) {
            // Frames stop while the game is in the background, as on phones; keep reading events.
            for (auto& s : Systems())
                s->BeginFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            last = clock::now();
            continue;
        }
        if (Options().headless) {
            Frame();
        } else {
            if (const double wait = pacer.WaitBefore(seconds(clock::now()), FrameInterval()); wait > 0)
                std::this_thread::sleep_for(std::chrono::duration<double>(wait));
            auto now = clock::now();
            double dt = std::chrono::duration<double>(now - last).count();
            last = now;
            Frame(dt);
        }
    }
    return ExitCode();
}

} // namespace eng
