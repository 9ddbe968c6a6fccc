// A missing asset: one log line names it, and the game plays on.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Resources.h"
#include "engine/quality/Faults.h"

using namespace quality;
namespace fs = std::filesystem;

TEST(FaultAssetTest, MissingStartMusicIsOneLineAndTheGameGoesOn) {
    const std::string dir = MakeTempDir("dg-fault-asset");
    ASSERT_FALSE(dir.empty());
    // A copy of the assets made of hard links (cheap), minus the start-up music.
    const std::string assets = dir + "/assets";
    fs::copy(eng::Resources::AssetsRoot(), assets,
             fs::copy_options::recursive | fs::copy_options::create_hard_links);
    const std::string missing = "Battle_Bgm00";
    bool removed = false;
    for (auto& entry : fs::recursive_directory_iterator(assets))
        if (entry.path().stem() == missing) removed = fs::remove(entry.path()) || removed;
    ASSERT_TRUE(removed) << "the start-up music is no longer " << missing;

    GameRunOptions o;
    // The start screen only: the assembly screen asks for the same music again (one line per request).
    o.args = {"--headless", "--no-render",
              "--assets",   assets,
              "--data-dir", dir + "/data",
              "--script",   ScenarioIn(dir, "frames 5\nwait 3\nexpect-shown StartBtn\n")};
    GameRun run = RunGame(o);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(CountLines(run.output, missing), 1) << run.output;
    fs::remove_all(dir);
}
