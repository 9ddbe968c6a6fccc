/*
 * Checks the scenario language in two stages: text is parsed into steps, and a runner then carries
 * the steps out as engine frames pass. The parse tests look only at the returned steps or the
 * error text. The run tests install a runner, step frames by hand up to a limit, and read its
 * finished and failed states and the captured log. Each runner has to stay alive while its frames
 * run.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include <memory>

#include "engine/automation/Scenario.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

using namespace eng;

TEST(ScenarioParseTest, ReadsStepsAndSkipsComments) {
    std::string error;
    auto steps = ParseScenario("# comment\nwait 2.5\n\ntap 640 360  # inline\nexpect-log 目标 UI 不存在\n"
                               "drag-sprite Body03 BadyGrid 0.5\nswipe left\nquit\n",
                               error);
    // Fatal on a parse error, since the steps are dereferenced below.
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 6u);
    EXPECT_EQ((*steps)[0].line, 2);
    EXPECT_EQ((*steps)[1].args, (std::vector<std::string>{"640", "360"}));
    // The rest of an expect-log line is one argument with its spaces kept, while tap splits its
    // own into two.
    EXPECT_EQ((*steps)[2].args, (std::vector<std::string>{"目标 UI 不存在"}));
    EXPECT_EQ((*steps)[3].args.size(), 3u);
}

// Each text must be refused with an error containing the given fragment. The cases cover missing,
// surplus and non-numeric arguments, an unknown step name and a picture name that climbs out of
// its folder.
TEST(ScenarioParseTest, BadLinesNameTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait\n", "line 1"},
        {"frames 3\nfly 1 2\n", "line 2: unknown step \"fly\""},
        {"tap 1\n", "line 1"},
        {"\n\ntap a b\n", "line 3: bad arguments"},
        {"swipe sideways\n", "line 1"},
        {"drag-object A B soon\n", "line 1"},
        {"expect-picture ../up\n", "line 1"},
        {"expect-picture start 1 2\n", "line 1"},
        {"expect-picture hud 0 0 10 ten\n", "line 1"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseScenario(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

namespace {
// Bytes on the heap now, from the sanitizer's allocator when there is one, else from the C library's.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));
size_t HeapBytes() {
    // The function is declared weak, so its address is null unless a sanitizer runtime is linked
    // in; the test is on the address, not on a result.
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    return mallinfo2().uordblks;
}

class ScenarioRunTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Log::ClearCaptured();
    }
    void TearDown() override {
        // By now the test body has returned and its local runners are destroyed, so the hook is
        // dropped before the engine shuts down.
        Engine::SetFrameHook(nullptr);
        Engine::Shutdown();
    }
    // Parses and installs a scenario. A parse error fails the test without stopping it, and the
    // runner then gets an empty step list rather than a dereferenced empty result.
    std::unique_ptr<ScenarioRunner> Start(const std::string& text) {
        std::string error;
        auto steps = ParseScenario(text, error);
        EXPECT_TRUE(steps) << error;
        auto runner = std::make_unique<ScenarioRunner>(steps ? *steps : std::vector<ScenarioStep>{});
        runner->Install();
        return runner;
    }
    // Frames until the runner finishes, at most `limit`.
    static int FramesUntilDone(ScenarioRunner& runner, int limit) {
        int n = 0;
        // Returns `limit` both when the runner is still busy and when it finishes on the last
        // frame allowed, so callers that need to know also ask Finished().
        while (!runner.Finished() && n < limit) {
            Engine::Frame();
            ++n;
        }
        return n;
    }
};
} // namespace

TEST_F(ScenarioRunTest, WaitsLastTheirFramesAndALongOneCostsNoMemory) {
    auto runner = Start("wait 0.5\nframes 3\nhold 10 10 0.1\nquit\n");
    // 30 frames of waiting, 3 more, a hold (pressed for 6 frames, released on the 7th), then quit.
    EXPECT_EQ(FramesUntilDone(*runner, 1000), 30 + 3 + 7 + 1);
    EXPECT_FALSE(runner->Failed());

    // Over a year of frames: counted down, not listed one entry per frame.
    auto longRun = Start("wait 30000000\nquit\n");
    const size_t before = HeapBytes();
    EXPECT_EQ(FramesUntilDone(*longRun, 100), 100);
    // The sizes are unsigned, so the smaller of the two is subtracted: a heap that shrank counts
    // as growth 0 instead of wrapping round to a huge number. The bound is 1 MiB over the hundred
    // frames.
    EXPECT_LT(HeapBytes() - std::min(before, HeapBytes()), size_t{1} << 20);
    EXPECT_FALSE(longRun->Finished());
}

TEST_F(ScenarioRunTest, WaitLogHoldsUntilTheLineIsLogged) {
    // What it waits for comes from outside the frame (a web reply, a worker): the step's own line in the
    // log must not count.
    auto runner = Start("wait-log promotion list: no reply to use\nquit\n");
    // Using up all 20 frames shows that the step is still waiting.
    EXPECT_EQ(FramesUntilDone(*runner, 20), 20);
    EXPECT_FALSE(runner->Finished());
    Log::Info("promotion list: no reply to use; the grid stays hidden");
    // Two frames leave room for one that notices the line and one that runs quit. The logged line
    // is longer than the awaited text, so containing it is enough.
    EXPECT_LE(FramesUntilDone(*runner, 20), 2);
    EXPECT_TRUE(runner->Finished());
    EXPECT_FALSE(runner->Failed());
}

// A missing object is kept apart from an inactive one: a misspelt or renamed object must fail the
// step, not pass as inactive.
TEST_F(ScenarioRunTest, ExpectInactiveFailsOnAMissingObjectNamingIt) {
    GameObject* shown = GameObject::Create("Shown");
    GameObject* closed = GameObject::Create("Closed");
    closed->SetActive(false);
    struct Case {
        const char* step;
        const char* failure; // nullptr: passes
    } cases[] = {
        {"expect-inactive Closed", nullptr},
        {"expect-inactive Shown", "object \"Shown\" is active"},
        {"expect-inactive Renamed", "no object \"Renamed\""},
        {"expect-hidden Renamed", "no object \"Renamed\""},
        {"expect-active Closed", "no active object \"Closed\""},
    };
    for (const Case& c : cases) {
        // Two cases expect the same message about "Renamed", so the log is emptied to keep one
        // case's line from satisfying the next.
        Log::ClearCaptured();
        auto runner = Start(std::string(c.step) + "\n");
        FramesUntilDone(*runner, 5);
        EXPECT_EQ(runner->Failed(), c.failure != nullptr) << c.step;
        if (c.failure) {
            EXPECT_TRUE(Log::Contains(c.failure)) << c.step;
        }
    }
    (void)shown;
}
