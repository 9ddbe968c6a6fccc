/*
 * Keeps suspended coroutines in a list and resumes each one when the wait it recorded in its
 * promise is over. Starting a routine stores it in `added` and runs it to its first wait; the
 * awaiters write the wait kind and its data, which `Ready` tests in every later phase. Stopping
 * only sets a flag: frames are destroyed when the outermost phase compacts the list, or by
 * `Clear`. All of it works on one shared state without locking, so calls must come from a single
 * thread.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {
namespace {

// The scheduler owns the frame behind `h`; dropping an entry does not destroy it. `owner` tells
// whether the component still exists, while `ownerPtr` is only compared, never dereferenced.
// `startFrame` is the frame of the latest resume, not just of the start.
struct Entry {
    RoutineId id = 0;
    Handle<Component> owner;
    const Component* ownerPtr = nullptr;
    RoutineHandle h;
    uint64_t startFrame = 0;
    bool stop = false;
};

struct SchedulerState {
    std::vector<Entry> entries;
    std::vector<Entry> added; // started during a phase; merged at the end of it
    RoutineId nextId = 1;
    // Id of the routine being resumed, 0 outside of one. Ids start at 1, so 0 can also mean "no
    // routine".
    RoutineId running = 0;
    int phaseDepth = 0;
};

SchedulerState& S() {
    static SchedulerState s;
    return s;
}

// Searches both lists, since a routine may still wait in `added` to be merged. The pointer is good
// only until either vector grows or is compacted.
Entry* FindEntry(RoutineId id) {
    for (auto& e : S().entries)
        if (e.id == id) return &e;
    for (auto& e : S().added)
        if (e.id == id) return &e;
    return nullptr;
}

// Resumes one routine; returns false when it has finished.
bool ResumeEntry(Entry& e) {
    // Resumes nest when a routine starts another, so the outer id is put back afterwards.
    RoutineId previous = S().running;
    S().running = e.id;
    // Copied because the routine may start others, which can move the entries and leave `e`
    // dangling; `e` is not touched after the resume.
    RoutineHandle h = e.h;
    h.resume();
    S().running = previous;
    return !h.promise().done;
}

bool Ready(const Entry& e, bool endOfFrame) {
    RoutinePromise& p = e.h.promise();
    switch (p.wait) {
    case WaitKind::EndOfFrame:
        return endOfFrame;
    case WaitKind::NextFrame:
        // A routine resumed in frame 10 is ready from frame 11 on, even if another update phase
        // runs in frame 10.
        return !endOfFrame && Time::frameCount() > e.startFrame;
    case WaitKind::Seconds:
        return !endOfFrame && Time::time() >= p.until;
    case WaitKind::SecondsRealtime:
        return !endOfFrame && Time::realtimeSinceStartup() >= p.until;
    case WaitKind::Until:
        return !endOfFrame && p.predicate && p.predicate();
    case WaitKind::Child: {
        // A child that is no longer listed was reclaimed or never started (id 0); both count as
        // finished, so the parent cannot hang on it.
        Entry* child = FindEntry(p.child);
        return !endOfFrame && (!child || child->h.promise().done || child->stop);
    }
    }
    return false;
}

void RunPhase(bool endOfFrame) {
    SchedulerState& s = S();
    s.phaseDepth++;
    for (size_t i = 0; i < s.entries.size(); ++i) {
        Entry& e = s.entries[i];
        if (e.stop || e.h.promise().done) continue;
        // A routine whose component is gone is never resumed again.
        if (!e.owner.Get()) {
            e.stop = true;
            continue;
        }
        if (!Ready(e, endOfFrame)) continue;
        // Set before the resume, so that a `NextFrame` wait made now counts from this frame.
        e.startFrame = Time::frameCount();
        // ResumeEntry may append to `added`, never to `entries`, so `e` stays valid.
        if (!ResumeEntry(s.entries[i])) s.entries[i].stop = true;
    }
    s.phaseDepth--;
    // Only the outermost phase compacts, because an outer loop still indexes `entries`. Survivors
    // keep their order: with A, stopped B and C, C moves to slot 1 and the list shrinks to 2.
    if (s.phaseDepth == 0) {
        size_t out = 0;
        for (size_t i = 0; i < s.entries.size(); ++i) {
            Entry& e = s.entries[i];
            if (e.stop || e.h.promise().done) {
                e.h.destroy();
            } else {
                if (out != i) s.entries[out] = std::move(e);
                ++out;
            }
        }
        s.entries.resize(out);
        // Merged after the loop, so routines started in this phase are first considered in the
        // next one.
        for (auto& e : s.added)
            s.entries.push_back(std::move(e));
        s.added.clear();
    }
}

} // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (_h) _h.destroy();
        _h = o._h;
        o._h = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (_h) _h.destroy();
}

// Starts the child under the running routine's component, up to the child's first wait. The parent
// suspends even if the child finishes at once, and goes on in a later update phase. The owner is
// fetched before `Start`, which may move the parent's entry. With no live owner the child is not
// run and its id is 0.
void Routine::await_suspend(RoutineHandle parent) {
    Entry* parentEntry = FindEntry(S().running);
    Component* owner = parentEntry ? parentEntry->owner.Get() : nullptr;
    RoutineId child = owner ? RoutineScheduler::Start(owner, std::move(*this)) : 0;
    parent.promise().wait = WaitKind::Child;
    parent.promise().child = child;
}

// Rethrows to get at the exception's text and log it. Nothing escapes into the scheduler's
// `resume`, and `done` lets the routine be reclaimed like one that returned.
void RoutinePromise::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& ex) {
        Log::Error(std::string("routine failed: ") + ex.what());
    } catch (...) {
        Log::Error("routine failed with an unknown error");
    }
    done = true;
}

void WaitForSeconds::await_suspend(RoutineHandle h) const noexcept {
    h.promise().wait = WaitKind::Seconds;
    // An absolute deadline: 1.5 seconds asked for at time 12 gives 13.5, and the first update
    // phase at or past that resumes the routine.
    h.promise().until = Time::time() + seconds;
}

void WaitForSecondsRealtime::await_suspend(RoutineHandle h) const noexcept {
    h.promise().wait = WaitKind::SecondsRealtime;
    h.promise().until = Time::realtimeSinceStartup() + seconds;
}

// Takes the frame over from `routine` and returns 0 if there is none. The returned id may belong
// to a routine that has already finished.
RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
    RoutineHandle h = routine.Release();
    if (!h) return 0;
    SchedulerState& s = S();
    Entry e;
    e.id = s.nextId++;
    e.owner = owner;
    e.ownerPtr = owner;
    e.h = h;
    e.startFrame = Time::frameCount();
    RoutineId id = e.id;
    // The routine runs at once up to its first wait.
    s.added.push_back(std::move(e));
    bool alive = ResumeEntry(s.added.back());
    // Looked up anew: a nested start can grow `added` or, outside a phase, already have moved this
    // entry to `entries`.
    if (Entry* again = FindEntry(id)) {
        again->startFrame = Time::frameCount();
        if (!alive) again->stop = true;
    }
    if (s.phaseDepth == 0) {
        for (auto& a : s.added)
            s.entries.push_back(std::move(a));
        s.added.clear();
        // Finished or stopped routines are reclaimed at the next phase.
    }
    return id;
}

void RoutineScheduler::Stop(RoutineId id) {
    if (Entry* e = FindEntry(id)) e->stop = true;
    // Frames are destroyed at the end of the next phase, never while running.
}

// Matches by address, so it does not depend on the owner's handle still resolving.
void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& e : S().entries)
        if (e.ownerPtr == owner) e.stop = true;
    for (auto& e : S().added)
        if (e.ownerPtr == owner) e.stop = true;
}

// False for unknown ids too, including 0 and routines already reclaimed.
bool RoutineScheduler::IsRunning(RoutineId id) {
    Entry* e = FindEntry(id);
    return e && !e->stop && !e->h.promise().done;
}

void RoutineScheduler::RunUpdatePhase() {
    RunPhase(false);
}
void RoutineScheduler::RunEndOfFramePhase() {
    RunPhase(true);
}

// Routines started during a phase are counted once that phase has merged them.
size_t RoutineScheduler::Count() {
    size_t n = 0;
    for (auto& e : S().entries)
        if (!e.stop && !e.h.promise().done) ++n;
    return n;
}

// Destroys the frames at once, unlike `Stop`, so it must not be called from inside a routine or a
// phase. `nextId` is kept, so old ids never match new routines.
void RoutineScheduler::Clear() {
    SchedulerState& s = S();
    for (auto& e : s.entries)
        e.h.destroy();
    for (auto& e : s.added)
        e.h.destroy();
    s.entries.clear();
    s.added.clear();
}

} // namespace eng
