/*
 * Tests when coroutines resume from their waits and what ends them early. The routines of Runner
 * write to its log around their waits; the fixture creates a Runner, and the tests start routines,
 * run frames and read the log. StartCoroutine itself runs a routine up to its first wait, so
 * entries can appear before a frame has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {
struct Runner : Component {
    std::vector<std::string> log;
    Routine Waits() {
        log.push_back("start");
        co_await NextFrame{};
        log.push_back("next");
        co_await WaitForSeconds{0.5f};
        log.push_back("scaled");
        co_await WaitForSecondsRealtime{0.5f};
        log.push_back("real");
        // Awaiting a routine holds this one until the inner one has ended.
        co_await Child();
        log.push_back("after-child");
    }
    Routine Child() {
        log.push_back("child");
        co_await NextFrame{};
        log.push_back("child-end");
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame{};
        log.push_back("eof");
    }
    Routine Realtime() {
        co_await WaitForSecondsRealtime{1.0f};
        log.push_back("realtime-done");
    }
};

class RoutineTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        runner = GameObject::Create("R")->AddComponent<Runner>();
    }
    // Belongs to its game object, so it must not be read once that object has been destroyed and a
    // frame has run.
    Runner* runner = nullptr;
};
} // namespace

TEST_F(RoutineTest, WaitsResumeInOrder) {
    runner->StartCoroutine(runner->Waits());
    EXPECT_EQ(runner->log, (std::vector<std::string>{"start"})); // runs at once to its first wait
    Engine::Frame();
    EXPECT_EQ(runner->log.back(), "next");
    // 90 frames are 1.5 s, enough for the two waits of 0.5 s and the child's single frame.
    for (int i = 0; i < 90; ++i)
        Engine::Frame();
    EXPECT_EQ(runner->log, (std::vector<std::string>{"start", "next", "scaled", "real", "child", "child-end",
                                                     "after-child"}));
}

TEST_F(RoutineTest, EndOfFrameRunsInTheSameFrame) {
    Engine::Frame();
    runner->StartCoroutine(runner->EndOfFrame());
    uint64_t frame = Time::frameCount();
    Engine::Frame();
    ASSERT_EQ(runner->log.size(), 1u);
    EXPECT_EQ(Time::frameCount(), frame + 1);
}

TEST_F(RoutineTest, RealtimeWaitsIgnoreTimeScaleZero) {
    Time::SetTimeScale(0);
    runner->StartCoroutine(runner->Realtime());
    runner->StartCoroutine(runner->Waits());
    // 70 frames are about 1.17 s of real time, past the 1 s wait, while the scaled wait in Waits
    // makes no progress.
    for (int i = 0; i < 70; ++i)
        Engine::Frame();
    Time::SetTimeScale(1);
    EXPECT_NE(std::find(runner->log.begin(), runner->log.end(), "realtime-done"), runner->log.end());
    EXPECT_EQ(std::find(runner->log.begin(), runner->log.end(), "scaled"), runner->log.end());
}

TEST_F(RoutineTest, RoutinesEndWithTheirOwnerAndDelayedCallsToo) {
    int called = 0;
    runner->StartCoroutine(runner->Waits());
    runner->Invoke([&] { called++; }, 0.1f);
    Object::Destroy(runner->gameObject());
    // 30 frames are 0.5 s, well past the 0.1 s delay, so the call would have happened had its
    // owner lived.
    for (int i = 0; i < 30; ++i)
        Engine::Frame();
    EXPECT_EQ(called, 0);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, StopCoroutineAndDeactivationStopRoutines) {
    RoutineId id = runner->StartCoroutine(runner->Waits());
    runner->StopCoroutine(id);
    Engine::Frame();
    EXPECT_EQ(runner->log, (std::vector<std::string>{"start"}));
    runner->StartCoroutine(runner->Child());
    runner->gameObject()->SetActive(false);
    Engine::Frame();
    // Child would have logged "child-end" in this frame if deactivation had not stopped it.
    EXPECT_EQ(runner->log.back(), "child");
}
