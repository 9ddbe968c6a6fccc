// A short soak of the real binary: seeded random taps, swipes, holds and drags over the game's scenes. No
// crash, no escaped exception, flat memory, and no error line but the game's own absorbed ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/quality/GameProcess.h"

using namespace quality;

namespace {

/// Error lines the game writes on purpose when it absorbs a failure (missing panels, sounds and scenes
/// that the content does not have yet, notices of the notice panel).
const char* const kAbsorbed[] = {
    "UI组件为空", "目标UI不存在", "未发现音频文件", "ResourceManager: no UI template", "not found (",
};

bool Absorbed(const std::string& line) {
    for (const char* known : kAbsorbed)
        if (line.find(known) != std::string::npos) return true;
    return false;
}

} // namespace

TEST(SoakTest, FiveThousandFramesOfRandomInputStayFlat) {
    const std::string dir = MakeTempDir("dg-soak");
    ASSERT_FALSE(dir.empty());
    GameRunOptions o;
    o.args = {"--headless", "--no-render", "--soak-frames", "5000",
              "--seed",     "1",           "--data-dir",    dir + "/data"};
    GameRun run = RunGame(o);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(CountLines(run.output, "[soak] passed"), 1) << run.output;
    EXPECT_GE(CountLines(run.output, "[soak]       5000 "), 1) << "the memory curve is missing\n"
                                                               << run.output;
    std::istringstream lines(run.output);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find("[error]") != std::string::npos) {
            EXPECT_TRUE(Absorbed(line)) << line;
        }
    }
    std::filesystem::remove_all(dir);
}
