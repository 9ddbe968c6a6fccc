// Shared main of the test programs: headless defaults, quiet log echo, the world reset between tests.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {
class WorldReset : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { eng::World::Reset(); }
};
} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!std::getenv("DG_TEST_VERBOSE")) eng::Log::SetEchoToStderr(false);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new WorldReset);
    return RUN_ALL_TESTS();
}
