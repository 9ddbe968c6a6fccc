// Shared main of the test programs: headless defaults, quiet log echo, the world reset between tests.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "support/TempFolder.h"

namespace {
class WorldReset : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { eng::World::Reset(); }
};

// A skipped test says so with its reason on a line of its own ("skipped: Suite.Name: why"), which
// scripts/test collects: the program as a whole still passes, but a skip is not reported as a pass.
class SkipReport : public ::testing::EmptyTestEventListener {
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (result.skipped()) _why = result.message();
    }
    void OnTestEnd(const ::testing::TestInfo& info) override {
        if (info.result()->Skipped()) {
            std::string why = _why.empty() ? "no reason given" : _why;
            for (char& c : why)
                if (c == '\n') c = ' ';
            std::printf("skipped: %s.%s: %s\n", info.test_suite_name(), info.name(), why.c_str());
            std::fflush(stdout);
        }
        _why.clear();
    }
    std::string _why;
};
} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The cache folder (rasterised pictures of an engine started with the offscreen driver's window) and
    // the persistent folder (saves of a game started without --data-dir) are the run's own, removed at the
    // end, never the user's; children started by tests inherit them.
    testsupport::TempFolder cache("dg-test-cache");
    if (!cache.path().empty()) setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
    testsupport::TempFolder data("dg-test-data");
    if (!data.path().empty()) setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    if (!std::getenv("DG_TEST_VERBOSE")) eng::Log::SetEchoToStderr(false);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new WorldReset);
    ::testing::UnitTest::GetInstance()->listeners().Append(new SkipReport);
    return RUN_ALL_TESTS();
}
