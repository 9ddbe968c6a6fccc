/*
 * Checks tasks that are scheduled with a delay in seconds and run in the manager's fixed step once
 * the clock reaches their due time. Tests move the clock by changing a field, so apart from the
 * last one they don't depend on real time. A finished or cancelled task stays listed until the
 * following step, and tests follow this through the recorded names and the answers of
 * RemoveSchedule.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/TimeManager.h"
#include "support/EngineTest.h"

namespace {
// Clock ticks per second; a tick is 100 nanoseconds.
constexpr int64_t kSecond = 10'000'000;

// Tasks are timed by a clock the test moves by hand; each Step() is one frame with one fixed step.
class TimeManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The clock slot is static and the lambda reads this fixture's field, so TearDown must
        // take it out before the fixture is gone.
        TimeManager::SetClock([this] { return now; });
        manager = eng::GameObject::Create("GameRoot")->AddComponent<TimeManager>();
        eng::Engine::Frame(0.001); // starts the component; no fixed step yet
    }
    void TearDown() override { TimeManager::SetClock(nullptr); }
    void Step() { eng::Engine::Frame(0.02); }
    TaskEvent Record(const std::string& name) {
        return [this, name] { ran.push_back(name); };
    }

    // An arbitrary start inside the range the last test expects of the device clock; the tests
    // depend on differences from it.
    int64_t now = 638'000'000'000'000'000;
    TimeManager* manager = nullptr;
    std::vector<std::string> ran;
};
} // namespace

TEST_F(TimeManagerTest, RecordsItselfAsTheInstance) {
    EXPECT_EQ(TimeManager::Instance, manager);
}

TEST_F(TimeManagerTest, NumbersStartAtOneAndAreNotReused) {
    EXPECT_EQ(manager->AddSchedule(Record("a"), 0), 1);
    EXPECT_EQ(manager->AddSchedule(Record("b"), 5), 2);
    Step();
    Step();
    // Task 1 has run and been unfiled by now, yet the count goes on from 2 to 3.
    EXPECT_EQ(manager->AddSchedule(Record("c"), 0), 3);
}

TEST_F(TimeManagerTest, ZeroDelayRunsAtTheNextFixedStepOnce) {
    manager->AddSchedule(Record("now"), 0);
    EXPECT_TRUE(ran.empty());
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"now"}));
    Step();
    Step();
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(TimeManagerTest, TasksRunOnceTheClockPassesTheirDueTime) {
    manager->AddSchedule(Record("three"), 3);
    manager->AddSchedule(Record("first-due"), 2);
    manager->AddSchedule(Record("also-two"), 2);
    // One tick short, to pin the boundary: nothing runs at 19,999,999 ticks, and both tasks run at
    // 20,000,000.
    now += 2 * kSecond - 1;
    Step();
    EXPECT_TRUE(ran.empty());
    now += 1; // exactly due: both two-second tasks run in this step, in number order
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first-due", "also-two"}));
    now += 100 * kSecond; // a clock set forward makes the pending task fall due early
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first-due", "also-two", "three"}));
}

TEST_F(TimeManagerTest, RemoveScheduleAnswersAndKeepsTheTaskFromRunning) {
    const int32_t id = manager->AddSchedule(Record("cancelled"), 1);
    EXPECT_TRUE(manager->RemoveSchedule(id));
    EXPECT_TRUE(manager->RemoveSchedule(id)); // still listed until the next fixed step
    EXPECT_FALSE(manager->RemoveSchedule(999));
    Step(); // unfiled here
    EXPECT_FALSE(manager->RemoveSchedule(id));
    now += 10 * kSecond;
    Step();
    EXPECT_TRUE(ran.empty());
}

TEST_F(TimeManagerTest, AFinishedTaskIsUnfiledAtTheFollowingStep) {
    const int32_t id = manager->AddSchedule(Record("once"), 0);
    Step();
    EXPECT_TRUE(manager->RemoveSchedule(id)); // ran, listed for removal
    Step();
    EXPECT_FALSE(manager->RemoveSchedule(id));
}

TEST_F(TimeManagerTest, AFailingTaskIsLoggedAndTheOthersStillRun) {
    manager->AddSchedule(Record("before"), 0);
    manager->AddSchedule([] { throw std::runtime_error("task broke"); }, 0);
    manager->AddSchedule(Record("after"), 0);
    eng::Log::ClearCaptured();
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(eng::Log::Count(eng::LogLevel::Error), 1);
    EXPECT_TRUE(eng::Log::Contains("task broke"));
    Step();
    EXPECT_EQ(ran.size(), 2u); // the failing one was unfiled like the rest
}

TEST_F(TimeManagerTest, TasksAddedOrCancelledByAnEventApplyFromTheNextStep) {
    int32_t victim = 0;
    manager->AddSchedule(
        [&] {
            ran.push_back("first");
            // Even with no delay it waits for the next step, so a task that adds itself again
            // can't keep one step going forever.
            manager->AddSchedule(Record("added"), 0);
            // victim is due in this same step and comes later in number order, yet it doesn't run:
            // a cancellation counts at once, unlike an addition. The variable is captured by
            // reference because its number is assigned after this lambda is made.
            manager->RemoveSchedule(victim);
        },
        0);
    victim = manager->AddSchedule(Record("victim"), 0);
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "added"}));
}

TEST(TimeManagerClock, DeviceClockCountsLocalTicksFromYearOne) {
    // Null selects the device clock again, whatever ran before.
    TimeManager::SetClock(nullptr);
    const int64_t ticks = TimeManager::NowTicks();
    // Somewhere between the years 2020 and 2200.
    EXPECT_GT(ticks, 637'134'336'000'000'000);
    EXPECT_LT(ticks, 693'937'152'000'000'000);
}
