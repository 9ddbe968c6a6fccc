/*
 * Runs one-shot tasks once a delay in seconds has passed on the local wall clock. `AddSchedule`
 * files a task under a new id with its due time in ticks, and `FixedUpdate` runs those that are
 * due. `_removeList` holds both cancelled and already started tasks; they leave the map only at
 * the start of the next step. A clock given to `SetClock` replaces the device's time for filing
 * and checking alike.
 */
#include "game/framework/TimeManager.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"

DG_REGISTER_COMPONENT(TimeManager);

namespace {
constexpr int64_t kTicksPerSecond = 10'000'000;
// Ticks between 0001-01-01 and 1970-01-01, so that the numbers read like the device's date-time ticks.
constexpr int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;

int64_t DeviceLocalTicks() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // One tick is 100 nanoseconds, hence the division.
    const int64_t sinceEpoch = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
    // The offset turns UTC into local time: two hours ahead is 7,200 seconds, or 72,000,000,000
    // ticks.
    return kTicksAtUnixEpoch + sinceEpoch + static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}
} // namespace

std::function<int64_t()>& TimeManager::Clock() {
    // An empty function means that the device clock is used.
    static std::function<int64_t()> clock;
    return clock;
}

int64_t TimeManager::NowTicks() {
    const auto& clock = Clock();
    return clock ? clock() : DeviceLocalTicks();
}

void TimeManager::SetClock(std::function<int64_t()> clock) {
    Clock() = std::move(clock);
}

void TimeManager::Awake() {
    Instance = this;
}

void TimeManager::OnDestroy() {
    // A newer manager may have taken over `Instance`; destroying the older one must not clear it.
    if (Instance == this) Instance = nullptr;
}

int32_t TimeManager::AddSchedule(TaskEvent task, int64_t time) {
    std::lock_guard<std::mutex> guard(_taskLock);
    _index += 1;
    // A `time` of 3 adds 30,000,000 ticks; zero or less is due at the next check.
    const int64_t due = NowTicks() + time * kTicksPerSecond;
    _taskDic.insert_or_assign(_index, Model_TimeTaskModel(_index, due, std::move(task)));
    return _index;
}

bool TimeManager::RemoveSchedule(int32_t taskId) {
    // An id already waiting for removal counts as success, which includes a task that has just
    // run.
    if (std::find(_removeList.begin(), _removeList.end(), taskId) != _removeList.end()) return true;
    if (!_taskDic.contains(taskId)) return false;
    _removeList.push_back(taskId);
    return true;
}

void TimeManager::FixedUpdate() {
    for (int32_t id : _removeList)
        _taskDic.erase(id);
    _removeList.clear();
    if (_taskDic.empty()) return;

    // The ids are copied first because events may add to the map during the loop. Tasks they add
    // wait for the next step.
    _dueScratch.clear();
    for (const auto& entry : _taskDic)
        _dueScratch.push_back(entry.first);
    const int64_t now = NowTicks();
    for (int32_t id : _dueScratch) {
        auto it = _taskDic.find(id);
        if (it == _taskDic.end() || now < it->second.Time) continue;
        // A task cancelled by an earlier event of this step does not run either.
        if (std::find(_removeList.begin(), _removeList.end(), id) != _removeList.end()) continue;
        // Marked before running, so a task that throws is still removed and not retried.
        _removeList.push_back(id);
        // Map nodes stay put: events may file new tasks or cancel others, but nothing is erased before the
        // next step.
        try {
            it->second.Run();
        } catch (const std::exception& error) {
            // Catching here lets the remaining due tasks run after one fails.
            eng::Log::Error("TimeManager: task " + std::to_string(id) + " failed: " + error.what());
        } catch (...) {
            eng::Log::Error("TimeManager: task " + std::to_string(id) + " failed");
        }
    }
}
