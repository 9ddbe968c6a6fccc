/*
 * Tests the scenario parser on its own, without starting the engine: good text must give steps
 * with line numbers and arguments, and bad text must give an error that names its line.
 */
#include <gtest/gtest.h>

#include "engine/core/Scenario.h"

using namespace eng;

TEST(ScenarioParseTest, ReadsStepsAndSkipsComments) {
    std::string error;
    auto steps = ParseScenario("# comment\nwait 2.5\n\ntap 640 360  # inline\nexpect-log 目标 UI 不存在\n"
                               "drag-sprite Body03 BadyGrid 0.5\nswipe left\nquit\n",
                               error);
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 6u);
    EXPECT_EQ((*steps)[0].line, 2);
    // The inline comment is cut off, and numbers are kept as text.
    EXPECT_EQ((*steps)[1].args, (std::vector<std::string>{"640", "360"}));
    EXPECT_EQ((*steps)[2].args, (std::vector<std::string>{"目标 UI 不存在"}));
    EXPECT_EQ((*steps)[3].args.size(), 3u);
}

TEST(ScenarioParseTest, BadLinesNameTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait\n", "line 1"},           {"frames 3\nfly 1 2\n", "line 2: unknown step \"fly\""},
        {"tap 1\n", "line 1"},          {"\n\ntap a b\n", "line 3: bad arguments"},
        {"swipe sideways\n", "line 1"}, {"drag-object A B soon\n", "line 1"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseScenario(c.text, error)) << c.text;
        // A partial match, so a case can pin the line number alone or the message as well.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}
