// What a player keeps survives the end of the program: a first run wins the first level with three stars
// (tests/e2e/next-after-victory.scn); second and third runs on the same data folder, one in each language,
// find the vehicle ready to drive in the garage and the stars on the level card
// (tests/e2e/restart/drive-kept-vehicle.scn).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/quality/GameProcess.h"

using namespace quality;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

TEST(KeptProgressTest, StarsAndTheVehicleSurviveARestart) {
    const std::string dir = MakeTempDir("dg-kept-progress");
    ASSERT_FALSE(dir.empty());
    const std::string data = dir + "/data";

    GameRunOptions first;
    first.args = {"--headless", "--no-render", "--lang",   "en",
                  "--data-dir", data,          "--script", "tests/e2e/next-after-victory.scn"};
    GameRun won = RunGame(first);
    ASSERT_EQ(won.exitCode, 0) << won.output;

    const std::string second = ReadFile("tests/e2e/restart/drive-kept-vehicle.scn");
    ASSERT_FALSE(second.empty());
    for (const char* lang : {"zh", "en"}) {
        SCOPED_TRACE(lang);
        const std::string script = dir + "/drive-" + lang + ".scn";
        ASSERT_TRUE(WriteFile(script, Replace(second, "{lang}", lang)));
        GameRunOptions again;
        again.args = {"--headless", "--no-render", "--lang", lang, "--data-dir", data, "--script", script};
        GameRun run = RunGame(again);
        EXPECT_EQ(run.exitCode, 0) << run.output;
    }
    std::filesystem::remove_all(dir);
}
