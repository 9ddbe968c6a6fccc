/*
 * Logs events through the simulated analytics kit and reads its file back, expecting one JSON
 * object per line in the order of the calls.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "SdkTestFixture.h"
#include "engine/sdk/AnalyticsKit.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/SimulatedAnalyticsKit.h"

using namespace eng;

TEST_F(SdkTest, EventsAreAppendedAsJsonLines) {
    Sdk::Analytics()->LogEvent("组装完成");
    Sdk::Analytics()->LogEvent("开始关卡2");
    // The byte 0xff never occurs in valid UTF-8, so this name cannot be written to JSON unchanged.
    Sdk::Analytics()->LogEvent(std::string("bad\xff") + "name");
    EXPECT_EQ(SimulatedAnalyticsKit::FilePath(), (dataDir / "analytics.jsonl").string());
    std::ifstream in(SimulatedAnalyticsKit::FilePath());
    std::vector<nlohmann::json> lines;
    // parse throws on a malformed line, which fails the test.
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "组装完成");
    EXPECT_EQ(lines[1]["event"], "开始关卡2");
    EXPECT_EQ(lines[2]["event"], "bad\xEF\xBF\xBDname"); // the broken byte replaced, the event kept
    for (auto& l : lines) {
        ASSERT_TRUE(l["time"].is_number());
        EXPECT_GT(l["time"].get<double>(), 1.6e9); // seconds since 1970
        // Exactly the two keys event and time; an added field has to be reflected here.
        EXPECT_EQ(l.size(), 2u);
    }
}
