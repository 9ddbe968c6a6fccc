// Frames in a window without vsync start an interval apart; a late one starts at once, with no burst after.
#include <gtest/gtest.h>

#include "engine/core/FramePacer.h"

using eng::FramePacer;

TEST(FramePacerTest, FramesStartAnIntervalApartAndALateOneStartsAtOnce) {
    constexpr double kInterval = 0.016;
    struct Step {
        const char* what;
        double now;  // when the frame could start
        double wait; // what the pacer asks for
    };
    const Step steps[] = {
        {"the first frame", 10.000, 0},
        {"a frame that took 4 ms", 10.004, 0.012},
        {"the next, right after its wait", 10.016, 0.016},
        {"a late frame (50 ms)", 10.082, 0},
        {"after it: one interval from the late one, not a catch-up", 10.086, 0.012},
        {"the clock stepped back", 5.000, 0},
        {"and goes on from there", 5.001, 0.015},
    };
    FramePacer pacer;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_NEAR(pacer.WaitBefore(s.now, kInterval), s.wait, 1e-9);
    }
    EXPECT_EQ(pacer.WaitBefore(5.002, 0), 0) << "an interval of 0 never waits";
    EXPECT_EQ(pacer.WaitBefore(5.003, 0), 0);
}
