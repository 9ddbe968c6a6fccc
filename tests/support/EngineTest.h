#pragma once
// Tests that run the engine: headless (no window, no sound device, the virtual clock), nothing drawn.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/EngineOptions.h"
#include "engine/core/Time.h"

namespace testsupport {

/// Options of a headless engine that draws nothing; a test sets what else it needs before starting it.
inline eng::EngineOptions HeadlessOptions() {
    eng::EngineOptions o;
    o.headless = true;
    o.noRender = true;
    return o;
}

/// Starts the engine afresh before each test (HeadlessOptions), and runs its frames at 60 a second.
class EngineTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override { eng::Engine::Init(HeadlessOptions()); }

    /// Runs `n` frames of `dt` seconds each on the virtual clock.
    static void Frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i)
            eng::Engine::Frame(dt);
    }
    /// Runs frames until `seconds` of real time have passed.
    static void RunSeconds(double seconds) {
        const double end = eng::Time::realtimeSinceStartup() + seconds - 1e-9;
        while (eng::Time::realtimeSinceStartup() < end)
            eng::Engine::Frame(kFrame);
    }
};

} // namespace testsupport
