// No sound device: a windowed run whose audio driver cannot open says so once and plays on, silent.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/quality/GameProcess.h"

using namespace quality;

TEST(FaultDeviceTest, NoAudioDeviceIsOneLineAndTheGameRunsSilent) {
    const std::string dir = MakeTempDir("dg-fault-audio");
    ASSERT_FALSE(dir.empty());
    // A driver SDL does not have, and ALSA (SDL's fall-back on Linux) asked for a card no machine has:
    // ALSA's own diagnostics of the failed search stay out of the output.
    const std::vector<std::string> drivers[] = {{"SDL_AUDIODRIVER=no-such-device"},
                                                {"SDL_AUDIODRIVER=alsa", "ALSA_CARD=no-such-card"}};
    for (const auto& driver : drivers) {
        SCOPED_TRACE(driver.front());
        GameRunOptions o;
        // Not headless, so the game really asks SDL for a device; the window goes to the offscreen driver.
        // Frames follow the real clock here, so the run is counted in frames rather than scripted by time.
        o.args = {"--data-dir", dir + "/data", "--frames", "300"};
        o.env = driver;
        o.env.push_back("SDL_VIDEODRIVER=offscreen");
        GameRun run = RunGame(o);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(CountLines(run.output, "no audio device"), 1) << run.output;
        EXPECT_EQ(CountLines(run.output, "ALSA lib"), 0) << run.output;
        EXPECT_EQ(CountLines(run.output, "scene \"StartScene\" loaded"), 1) << run.output;
        EXPECT_EQ(CountLines(run.output, "[error]"), 0) << run.output;
    }
    std::filesystem::remove_all(dir);
}
