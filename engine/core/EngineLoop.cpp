// The desktop main loop: frames back to back, on the real clock in a window, on the virtual one headless.
#include <chrono>
#include <thread>

#include "engine/core/Engine.h"

namespace eng {

int Engine::Run() {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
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
            auto now = clock::now();
            double dt = std::chrono::duration<double>(now - last).count();
            last = now;
            Frame(dt);
        }
    }
    return ExitCode();
}

} // namespace eng
