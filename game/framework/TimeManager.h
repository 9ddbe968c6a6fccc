#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/Component.h"
#include "game/framework/Model_TimeTaskModel.h"
#include "game/framework/TaskEvent.h"

/// Runs one-shot timed tasks on the physics fixed step once the local wall clock has passed their due
/// time. Attached to the start-up object; lives for the whole run.
class TimeManager : public eng::Component {
public:
    /// The component, set when it is created (null before, and again after it is destroyed).
    static inline TimeManager* Instance = nullptr;

    /// Files `task` to run `time` whole seconds from now (0: at the next fixed step) and returns its
    /// number; numbers start at 1 and are never reused within a run.
    int32_t AddSchedule(TaskEvent task, int64_t time);
    /// Cancels a task before it runs: true when it is filed or already cancelled, false when no such
    /// task is filed. The task is dropped at the next fixed step.
    bool RemoveSchedule(int32_t taskId);

    /// Ticks of 100 ns of the device's local wall clock (local time, counted from 1 January of year 1),
    /// or of the clock set with `SetClock`.
    static int64_t NowTicks();
    /// Replaces the wall clock the tasks are timed by (tests, or a clock moved by hand); an empty function
    /// restores the device clock.
    static void SetClock(std::function<int64_t()> clock);

    void Awake() override;
    void OnDestroy() override;
    /// Drops cancelled and finished tasks, then runs every task that has fallen due. A task that throws is
    /// logged and the others still run.
    void FixedUpdate() override;

private:
    static std::function<int64_t()>& Clock();

    int32_t _index = 0;
    std::map<int32_t, Model_TimeTaskModel> _taskDic;
    std::vector<int32_t> _removeList;
    std::vector<int32_t> _dueScratch; // the numbers looked at in one step, kept to avoid allocating
    std::mutex _taskLock;
};
