// No sound device: a windowed run whose audio driver cannot open says so once and plays on, silent.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/quality/GameProcess.h"

using namespace quality;

TEST(FaultDeviceTest, NoAudioDeviceIsOneLineAndTheGameRunsSilent) {
    const std::string dir = MakeTempDir("dg-fault-audio");
    ASSERT_FALSE(dir.empty());
    GameRunOptions o;
    // Not headless, so the game really asks SDL for a device; the window goes to the offscreen driver.
    // Frames follow the real clock here, so the run is counted in frames rather than scripted by time.
    o.args = {"--data-dir", dir + "/data", "--frames", "300"};
    o.env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=no-such-device"};
    GameRun run = RunGame(o);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(CountLines(run.output, "no audio device"), 1) << run.output;
    EXPECT_EQ(CountLines(run.output, "scene \"StartScene\" loaded"), 1) << run.output;
    EXPECT_EQ(CountLines(run.output, "[error]"), 0) << run.output;
    std::filesystem::remove_all(dir);
}
