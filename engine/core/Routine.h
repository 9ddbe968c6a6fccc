#pragma once
#include "engine/core/Coroutine.h"
#include <cstdint>
#include <functional>

namespace eng {

class Component;
using RoutineId = uint64_t;

enum class WaitKind { NextFrame, Seconds, SecondsRealtime, EndOfFrame, Until, Child };

struct RoutinePromise;
using RoutineHandle = std::coroutine_handle<RoutinePromise>;

/// A routine: a C++20 coroutine run by the engine across frames, owned by a component.
/// Write routines as member functions returning Routine (their parameters are copied into the frame);
/// a lambda coroutine must outlive its routine, so avoid capturing lambdas.
class Routine {
public:
    using promise_type = RoutinePromise;
    explicit Routine(RoutineHandle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(o._h) { o._h = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();
    RoutineHandle Release() {
        RoutineHandle h = _h;
        _h = nullptr;
        return h;
    }

    /// `co_await child()` inside a routine runs the child (owned by the same component) and resumes
    /// when it has finished.
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle parent);
    void await_resume() const noexcept {}

private:
    RoutineHandle _h;
};

struct RoutinePromise {
    WaitKind wait = WaitKind::NextFrame;
    double until = 0;
    std::function<bool()> predicate;
    RoutineId child = 0;
    bool done = false;

    Routine get_return_object() { return Routine(RoutineHandle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
        done = true;
        return {};
    }
    void return_void() {}
    void unhandled_exception();
};

/// Resume at the next frame's routine phase (the equivalent of yielding nothing).
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) const noexcept { h.promise().wait = WaitKind::NextFrame; }
    void await_resume() const noexcept {}
};

/// Resume once `seconds` of scaled game time have passed (stalls while the time scale is 0).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Resume once `seconds` of real time have passed, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Resume at the end of the current frame, after it has been drawn.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) const noexcept { h.promise().wait = WaitKind::EndOfFrame; }
    void await_resume() const noexcept {}
};

/// Resume at the first routine phase in which `predicate` returns true.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(RoutineHandle h) {
        h.promise().wait = WaitKind::Until;
        h.promise().predicate = std::move(predicate);
    }
    void await_resume() const noexcept {}
};

/// Runs every routine of the process. The engine calls the phases; components start and stop routines.
class RoutineScheduler {
public:
    static RoutineId Start(Component* owner, Routine routine);
    static void Stop(RoutineId id);
    static void StopAll(const Component* owner);
    static bool IsRunning(RoutineId id);
    /// Resumes routines waiting for the next frame, for seconds or for a condition.
    static void RunUpdatePhase();
    /// Resumes routines waiting for the end of the frame.
    static void RunEndOfFramePhase();
    static size_t Count();
    /// Ends every routine (used when a test tears the world down).
    static void Clear();
};

} // namespace eng
