// A scenario's own "--no-render" skips only the frames nobody sees: started in a window (as a maintainer
// watches it, or as the web page runs it) the scenario plays and is drawn; the same flag typed on the
// command line without --headless is still refused.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/quality/GameProcess.h"

using namespace quality;
namespace fs = std::filesystem;

TEST(ScenarioFlagsTest, AScenariosNoRenderGivesWayToAWindow) {
    const std::string dir = MakeTempDir("dg-scenario-flags");
    ASSERT_FALSE(dir.empty());
    const std::string script = dir + "/drawn.scn";
    ASSERT_TRUE(WriteFile(script, "# args: --lang en --no-render\n"
                                  "frames 3\n"
                                  "screenshot start.png\n"));

    struct Case {
        const char* what;
        std::vector<std::string> extra;
        int exitCode;
        bool picture;
    };
    const Case cases[] = {
        {"in a window", {}, 0, true},
        {"headless", {"--headless"}, 0, true},
        {"typed without --headless", {"--no-render"}, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string out = dir + "/out-" + std::to_string(&c - cases);
        GameRunOptions o;
        o.args = {"--data-dir", dir + "/data", "--out", out, "--script", script};
        o.args.insert(o.args.end(), c.extra.begin(), c.extra.end());
        GameRun run = RunGame(o);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_EQ(fs::exists(out + "/start.png"), c.picture) << run.output;
    }
    fs::remove_all(dir);
}
