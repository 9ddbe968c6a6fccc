#pragma once
#include <cstdint>
#include <utility>

#include "game/framework/TaskEvent.h"

/// One scheduled task of the TimeManager.
class Model_TimeTaskModel {
public:
    /// The task number.
    int32_t Id = 0;
    /// The due time, in ticks of 100 ns of the device's local wall clock.
    int64_t Time = 0;
    /// The work to run.
    TaskEvent Event;

    Model_TimeTaskModel() = default;
    Model_TimeTaskModel(int32_t id, int64_t time, TaskEvent task)
        : Id(id), Time(time), Event(std::move(task)) {}

    /// Calls `Event` (nothing when it is empty). Exceptions pass to the caller.
    void Run() const {
        if (Event) Event();
    }
};
