// The desktop main loop: frames back to back, on the real clock in a window, on the virtual one headless
// and for a scenario (in a window too, as in the browser: a scenario runs the same however it is started).
// In a window whose renderer does not wait for the display, frames start at most once an interval.
#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/FramePacer.h"
#include "engine/core/FrameTimes.h"

namespace eng {

int Engine::Run() {
    using clock = std::chrono::steady_clock;
    auto seconds = [](clock::time_point t) {
        return std::chrono::duration<double>(t.time_since_epoch()).count();
    };
    std::optional<FrameTimes> times;
    if (!Options().frameTimesFile.empty()) times.emplace(Options().frameTimesFile, Options().maxFrames);
    const bool virtualClock = Options().headless || !Options().script.empty();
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
        if (!Options().headless)
            if (const double wait = pacer.WaitBefore(seconds(clock::now()), FrameInterval()); wait > 0)
                std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        const auto start = clock::now();
        const double dt = std::chrono::duration<double>(start - last).count();
        last = start;
        Frame(virtualClock ? -1 : dt);
        if (times) times->Add(std::chrono::duration<double, std::milli>(clock::now() - start).count());
    }
    if (times) times->Write();
    return ExitCode();
}

} // namespace eng
