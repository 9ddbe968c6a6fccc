/*
 * Keeps tweens and sequences in a pool of records and moves them forward frame by frame. Update
 * moves newly made records from the pending list to the active one, then Advance steps each
 * top-level record, either through the short path of StepWithinLoop or through Goto, which splits
 * a move into loops and fires callbacks. A sequence has no value of its own: SeekLoop and
 * SeekTimeline turn its position into Goto calls on its children, while a plain tween ends in
 * Apply and Write. Callbacks may control or kill tweens in the middle of a move, so a kill only
 * sets flags and bumps controlStamp, the moving code checks that stamp after callbacks, and Flush
 * frees the records at the end.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"

namespace eng {

namespace {
// A frame may cross many loops of a very short tween; beyond this many only the last is played out.
constexpr int64_t kMaxLoopsPerUpdate = 64;

// Returns a reference so the same helper serves reading and writing; an axis other than 0 or 1
// means z here, and y in the Vec2 version.
float& AxisOf(Vec3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}
float& AxisOf(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
// An empty owner handle means there is no owner to check. Otherwise both must live, because a
// component's object is marked destroyed before the component itself.
bool Alive(const Handle<Object>& obj, const Handle<Object>& owner) {
    return obj.Live() && (owner == Handle<Object>() || owner.Live());
}
TweenValue FromVec3(Vec3 v) {
    return {{v.x, v.y, v.z, 0}};
}
Vec3 ToVec3(const TweenValue& t) {
    return {t.v[0], t.v[1], t.v[2]};
}
} // namespace

TweenManager::TweenManager() {
    // Records made ahead: a tween started in a frame (a pickup flying off) takes one of these until more
    // tweens run at once than ever before.
    constexpr size_t kAhead = 64;
    // With the lists reserved as well, the first 64 records need no growth of these vectors.
    _records.reserve(kAhead);
    _freeList.reserve(kAhead);
    _active.reserve(kAhead);
    _pending.reserve(kAhead);
    _unused.reserve(kAhead);
    for (size_t i = 0; i < kAhead; ++i)
        _unused.push_back(std::make_unique<TweenRecord>());
}

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

// Computed in double, as positions over many loops are. An endless tween of zero length counts as
// 0 rather than infinity, so it can reach an end.
double TweenManager::FullDuration(const TweenRecord& r) {
    if (r.loops < 0) return r.duration > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return static_cast<double>(r.duration) * r.loops;
}

// For anything but a component, `objectHandle` stays empty, which Alive reads as having no owner.
void TweenManager::Hold(Object* obj, Handle<Object>& handle, Handle<Object>& objectHandle) {
    handle = Handle<Object>(obj);
    auto* component = dynamic_cast<Component*>(obj);
    objectHandle = Handle<Object>(component ? static_cast<Object*>(component->gameObject()) : nullptr);
}

// Takes the most recently freed slot first, then a record made ahead, and allocates only when both
// run out. Records sit behind unique_ptr, so references to them survive growth of `_records`.
TweenRecord& TweenManager::NewRecord(bool sequence) {
    uint32_t index;
    if (!_freeList.empty()) {
        index = _freeList.back();
        _freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(_records.size());
        if (_unused.empty()) {
            _records.push_back(std::make_unique<TweenRecord>());
        } else {
            _records.push_back(std::move(_unused.back()));
            _unused.pop_back();
        }
    }
    TweenRecord& r = At(index);
    r.index = index;
    r.inUse = true;
    r.isSequence = sequence;
    // SeekLoop eases a sequence's whole timeline, so a curve other than linear would shift the
    // moments at which its steps run.
    if (sequence) r.ease = Ease::Linear;
    _pending.push_back(index);
    return r;
}

// A killed record is already hidden here although its slot is freed only later in Flush. The
// generation check rejects ids from an earlier use of the slot.
TweenRecord* TweenManager::Find(TweenId id) {
    if (id.generation == 0 || id.index >= _records.size()) return nullptr;
    TweenRecord& r = At(id.index);
    return (r.inUse && !r.killed && r.generation == id.generation) ? &r : nullptr;
}

TweenId TweenManager::IdOf(const TweenRecord& r) const {
    return {r.index, r.generation};
}

size_t TweenManager::Count() const {
    size_t n = 0;
    auto countLive = [&](const std::vector<uint32_t>& list) {
        for (uint32_t i : list) {
            const TweenRecord& r = *_records[i];
            // Nested records are left out, since their sequence is counted for them.
            if (r.inUse && !r.killed && r.parent == TweenRecord::kNone) ++n;
        }
    };
    countLive(_active);
    countLive(_pending);
    return n;
}

// Climbs to the top-level record. Control calls on nested records are ignored, so its stamp is the
// one to watch for interruptions.
TweenRecord& TweenManager::Root(TweenRecord& r) {
    TweenRecord* p = &r;
    while (p->parent != TweenRecord::kNone)
        p = &At(p->parent);
    return *p;
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    if (_updating) return; // a callback cannot run the tween update again
    _updating = true;
    for (uint32_t index : _pending) {
        TweenRecord& r = At(index);
        if (!r.inUse || r.parent != TweenRecord::kNone) continue; // freed, or now owned by a sequence
        _active.push_back(index);
    }
    _pending.clear();
    // Tweens made by callbacks below go to _pending, so this list does not grow while it is walked.
    for (size_t i = 0; i < _active.size(); ++i) {
        TweenRecord& r = At(_active[i]);
        // A waiting tween already in this list can be put into a sequence by a callback; from then
        // on only the sequence may move it.
        if (r.killed || r.parent != TweenRecord::kNone) continue;
        Advance(r, r.realtime ? unscaledDelta : scaledDelta);
    }
    Flush();
    _updating = false;
}

// Fires no callbacks. During an update the records are only marked, because functions further up
// the call stack still hold references to them; the update's own Flush frees them.
void TweenManager::KillAll() {
    for (auto& r : _records)
        if (r->inUse) MarkKilled(*r);
    if (!_updating) Flush();
}

// Compacts both lists in place, which keeps the update order. Records that gained a parent leave
// the active list without being freed, as their sequence now frees them.
void TweenManager::Flush() {
    size_t kept = 0;
    for (uint32_t index : _active) {
        TweenRecord& r = At(index);
        if (!r.inUse || r.parent != TweenRecord::kNone) continue;
        if (r.killed) {
            Free(index);
            continue;
        }
        _active[kept++] = index;
    }
    _active.resize(kept);
    // Killed before their first update: nothing else refers to them.
    size_t keptPending = 0;
    for (uint32_t index : _pending) {
        TweenRecord& r = At(index);
        if (r.inUse && r.killed && r.parent == TweenRecord::kNone) {
            Free(index);
            continue;
        }
        _pending[keptPending++] = index;
    }
    _pending.resize(keptPending);
}

// Frees nested records first, so a whole sequence goes at once. Each slot gets the next
// generation, which makes old ids fail in Find; the count wraps from its maximum to 1, because 0
// never names a record.
void TweenManager::Free(uint32_t index) {
    TweenRecord& r = At(index);
    if (!r.inUse) return;
    for (const auto& step : r.steps)
        if (step.child != TweenRecord::kNone) Free(step.child);
    // Keep the vectors' storage for the next tween made in this slot.
    uint32_t generation = r.generation + 1 == 0 ? 1 : r.generation + 1;
    auto steps = std::move(r.steps);
    auto points = std::move(r.pathPoints);
    auto path = std::move(r.path);
    steps.clear();
    points.clear();
    // Resetting the whole record also drops its callbacks and whatever they captured, and restores
    // the default options for the next user.
    r = TweenRecord{};
    r.generation = generation;
    r.steps = std::move(steps);
    r.pathPoints = std::move(points);
    r.path = std::move(path);
    _freeList.push_back(index);
}

// Only marks, so a callback may kill the very tween that is calling it. The new stamp makes a
// running Goto stop, and marking the children makes handles to them go dead too.
void TweenManager::MarkKilled(TweenRecord& r) {
    r.killed = true;
    r.playing = false;
    r.controlStamp++;
    for (const auto& step : r.steps)
        if (step.child != TweenRecord::kNone) MarkKilled(At(step.child));
}

// Exceptions end here. One that escaped would skip the remaining tweens and leave `_updating` set,
// after which Update would return at once on each call.
void TweenManager::CallNow(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("tween callback failed: ") + e.what());
    } catch (...) {
        Log::Error("tween callback failed with an unknown exception");
    }
}

// Looks through nested records as well: one lost target or link anywhere inside ends the entire
// sequence.
bool TweenManager::TargetLost(TweenRecord& r) {
    if (r.hasTarget && !Alive(r.target, r.targetObject)) return true;
    if (r.hasLink && !Alive(r.link, r.linkObject)) return true;
    for (const auto& step : r.steps)
        if (step.child != TweenRecord::kNone && TargetLost(At(step.child))) return true;
    return false;
}

// Moves a top-level record by one frame. The target check comes before the delay, so a tween still
// waiting also dies with its target.
void TweenManager::Advance(TweenRecord& r, float dt) {
    if (!r.playing || r.killed) return;
    if (TargetLost(r)) {
        MarkKilled(r);
        return;
    }
    double full = FullDuration(r);
    if (r.backwards) {
        if (r.position <= 0) {
            r.playing = false;
            return;
        }
    } else {
        // `initialized` lets a zero-length tween through once. Its position 0 already equals its
        // full length 0, and without this test it would stop before writing its end value.
        if (r.initialized && r.position >= full) {
            r.playing = false;
            return;
        }
        if (r.delayLeft > 0) {
            r.delayLeft -= dt;
            if (r.delayLeft > 0) return;
            // The part of the frame left after the delay is played. With 0.1 s to wait and a frame
            // of 0.25 s, the tween moves 0.15 s.
            dt = -r.delayLeft;
            r.delayLeft = 0;
        }
    }
    if (!r.backwards && StepWithinLoop(r, r.position + dt)) return;
    // Taken before the move so that a restart or kill from a callback shows up as a changed stamp.
    // The end checks below are then skipped, since the control call has already set the state.
    uint32_t stamp = r.controlStamp;
    Goto(r, r.position + (r.backwards ? -dt : dt), !r.backwards, true);
    if (Interrupted(r, stamp)) return;
    if (r.backwards && r.position <= 0) r.playing = false;
    // Only a forward finish sets `complete`, so a tween that has run back to its start rests there
    // and stays alive.
    if (r.complete && r.autoKill) MarkKilled(r);
}

// Skips the target check and loop handling of Goto, which is allowed only because Advance has just
// called TargetLost and no callback can run in between.
bool TweenManager::StepWithinLoop(TweenRecord& r, double position) {
    switch (r.property) {
    case TweenProperty::Position:
    case TweenProperty::LocalPosition:
    case TweenProperty::LocalEuler:
    case TweenProperty::LocalScale:
    case TweenProperty::AnchoredPosition:
        break;
    default:
        return false; // paths, bodies and custom setters (which may run code) go the whole way
    }
    const float d = r.duration;
    if (r.isSequence || !r.initialized || d <= 0 || r.onUpdate || position < r.position) return false;
    if (r.loops >= 0 && position >= static_cast<double>(d) * r.loops) return false; // it ends here
    const double loop = std::floor(position / d);
    // With a duration of 2, going from 3.9 to 4.1 moves from loop 1 to loop 2, so Goto has to take
    // it.
    if (loop != std::floor(r.position / d)) return false; // a loop ends: its callbacks and turn
    float t = static_cast<float>(position - loop * d);
    // Odd loops run backward. With a duration of 2, position 2.5 is 0.5 into loop 1, so t becomes
    // 1.5 and the progress 0.75.
    if (r.loopType == LoopType::Yoyo && (static_cast<int64_t>(loop) & 1)) t = d - t;
    r.position = position;
    r.complete = false;
    ApplyLive(r, Evaluate(r.ease, t / d));
    return true;
}

// Moves a record to an absolute position over all loops, passing each loop boundary on the way.
// `forward` is the direction of play, and `fire` false makes a silent move, as used for rewinds.
// Serves top-level records and, through SeekTimeline, nested ones.
void TweenManager::Goto(TweenRecord& r, double position, bool forward, bool fire) {
    double full = FullDuration(r);
    position = std::clamp(position, 0.0, full);
    double old = r.position;
    // The start value is read at the first move, not at creation, so a nested tween starts from
    // what earlier steps left behind.
    if (!r.initialized) Initialize(r);
    TweenRecord& root = Root(r);
    uint32_t stamp = root.controlStamp;
    r.position = position;
    if (!forward || position < full) r.complete = false;

    float d = r.duration;
    if (d <= 0) {
        SeekLoop(r, 0, 0, forward, fire);
    } else {
        // Splits a position into loop number and time within it. The very end belongs to the last
        // loop: with duration 2 and 3 loops, position 6 gives loop 3, time 0, which is turned into
        // loop 2, time 2.
        auto split = [&](double p, int64_t& loop, float& t) {
            loop = static_cast<int64_t>(std::floor(p / d));
            t = static_cast<float>(p - static_cast<double>(loop) * d);
            if (r.loops > 0 && loop >= r.loops) {
                loop = r.loops - 1;
                t = d;
            }
        };
        auto loopTime = [&](int64_t loop, float t) {
            return (r.loopType == LoopType::Yoyo && (loop & 1)) ? d - t : t;
        };
        int64_t k, kn;
        float t, tn;
        split(old, k, t);
        split(position, kn, tn);
        // Crossing 100 loops at once starts again at the loop before the target one, so a single
        // loop end is played out instead of 100.
        if (kn - k > kMaxLoopsPerUpdate) k = kn - 1, t = 0;
        if (k - kn > kMaxLoopsPerUpdate) k = kn + 1, t = d;
        // Plays each crossed loop to its end before entering the next, so callbacks near the end
        // of a loop are not skipped.
        while (k < kn) {
            SeekLoop(r, loopTime(k, t), loopTime(k, d), true, fire);
            if (Interrupted(root, stamp)) return;
            if (fire) Call(r.onStepComplete);
            if (Interrupted(root, stamp)) return;
            // A silent jump back to the start. For a sequence it rewinds the children, clearing
            // their `complete`, and opens a new pass for callbacks at time 0, so the next loop
            // fires them all again.
            if (r.loopType == LoopType::Restart) SeekLoop(r, d, 0, false, false);
            ++k;
            t = 0;
        }
        while (k > kn) {
            SeekLoop(r, loopTime(k, t), loopTime(k, 0), false, fire);
            if (Interrupted(root, stamp)) return;
            if (fire) Call(r.onStepComplete);
            if (Interrupted(root, stamp)) return;
            // Mirror of the forward case: the loop before is entered from its end, so the timeline
            // is put there silently first.
            if (r.loopType == LoopType::Restart) SeekLoop(r, 0, d, true, false);
            --k;
            t = d;
        }
        SeekLoop(r, loopTime(k, t), loopTime(k, tn), forward, fire);
    }
    if (Interrupted(root, stamp)) return;
    if (fire) Call(r.onUpdate);
    if (Interrupted(root, stamp)) return;
    // `complete` guards against firing twice, for instance when a sequence seeks a child that
    // already rests at its end.
    if (forward && position >= full && !r.complete) {
        r.complete = true;
        // A nested tween keeps `playing`, since its sequence decides when it moves.
        if (r.parent == TweenRecord::kNone) r.playing = false;
        // A last loop is a step too.
        if (fire && std::isfinite(full) && d > 0) Call(r.onStepComplete);
        if (Interrupted(root, stamp)) return;
        if (fire) Call(r.onComplete);
    }
}

// A plain tween needs only the time it arrives at. A sequence also needs where it came from, to
// find the callbacks it passes.
void TweenManager::SeekLoop(TweenRecord& r, float fromTime, float toTime, bool forward, bool fire) {
    float d = r.duration;
    if (!r.isSequence) {
        // A zero-length tween jumps straight to its end value going forward and to its start value
        // going back.
        float t = d > 0 ? toTime / d : (forward ? 1.0f : 0.0f);
        Apply(r, Evaluate(r.ease, t));
        return;
    }
    // Clamped because an easing curve may overshoot, and a sequence has no timeline beyond its
    // ends.
    auto eased = [&](float t) { return d > 0 ? std::clamp(Evaluate(r.ease, t / d), 0.0f, 1.0f) * d : 0.0f; };
    // The direction comes from the times, since an odd Yoyo loop runs the timeline from its end to
    // 0 while the sequence itself plays forward.
    bool dir = toTime != fromTime ? toTime > fromTime : forward;
    SeekTimeline(r, eased(fromTime), eased(toTime), dir, fire);
}

// Runs steps in order going forward and in reverse going back, so the earliest step writes last on
// a rewind. The step list cannot change during the walk, because Goto has initialized the sequence
// and AddStep and AddCallback then refuse.
void TweenManager::SeekTimeline(TweenRecord& seq, float from, float to, bool forward, bool fire) {
    TweenRecord& root = Root(seq);
    uint32_t stamp = root.controlStamp;
    if (!forward) seq.zeroCallbacksFired = false; // going back opens a new pass over the start
    bool fireZero = fire && forward && from <= 0 && !seq.zeroCallbacksFired;
    if (fireZero) seq.zeroCallbacksFired = true;
    float lo = std::min(from, to), hi = std::max(from, to);
    size_t n = seq.steps.size();
    for (size_t i = 0; i < n; ++i) {
        const TweenRecord::Step& step = seq.steps[forward ? i : n - 1 - i];
        if (step.child == TweenRecord::kNone) {
            float c = step.start;
            // The starting point is left out and the arrival included, so a callback on a frame
            // boundary fires once: at 1.0 it is hit by the move from 0.5 to 1.0 but not by the one
            // from 1.0 to 1.5. That rule would miss time 0 going forward, hence `fireZero`.
            bool hit = forward ? ((c > from && c <= to) || (fireZero && c <= 0)) : (c >= to && c < from);
            if (hit && fire) {
                Call(step.callback);
                if (Interrupted(root, stamp)) return;
            }
            continue;
        }
        TweenRecord& child = At(step.child);
        double full = FullDuration(child);
        // Children the move does not touch are left alone, so they do not overwrite what other
        // steps have written.
        if (hi < step.start || lo > step.start + full) continue;
        // The clamp finishes a child that the move jumps past. For a child at 1 with length 2, a
        // move to 4 gives 3, which becomes 2, its end.
        Goto(child, std::clamp(static_cast<double>(to) - step.start, 0.0, full), forward, fire);
        if (Interrupted(root, stamp)) return;
    }
}

// Fixes the start value and the change to apply; later moves and loops reuse both. A sequence has
// neither, as its children initialize in their own Goto.
void TweenManager::Initialize(TweenRecord& r) {
    r.initialized = true;
    if (r.isSequence || r.property == TweenProperty::Path) {
        if (r.property == TweenProperty::Path) r.path.Build(r.pathPoints);
        return;
    }
    if (r.hasTarget && !Alive(r.target, r.targetObject)) return;
    r.from = Read(r);
    r.appliedOffset = {};
    if (r.additive || r.relative) {
        // The given value is itself the change here. From 2 with an end value of 5, a relative
        // tween ends at 7, an absolute one at 5.
        r.change = r.endValue;
    } else if (r.property == TweenProperty::LocalEuler && r.rotateMode == RotateMode::Shortest) {
        for (int i = 0; i < 3; ++i)
            r.change.v[i] = mathf::DeltaAngle(r.from.v[i], r.endValue.v[i]);
    } else {
        r.change = r.endValue - r.from;
    }
}

// Checks the target again, because a callback earlier in the same move may have destroyed it.
void TweenManager::Apply(TweenRecord& r, float progress) {
    if (r.hasTarget && !Alive(r.target, r.targetObject)) return;
    ApplyLive(r, progress);
}

void TweenManager::ApplyLive(TweenRecord& r, float progress) {
    if (r.property == TweenProperty::Path) {
        Vec3 p = r.path.Evaluate(progress);
        auto* t = static_cast<Transform*>(r.target.Get());
        // The casts here and in Read and Write are unchecked, so `property` must match the real
        // type of the target.
        r.pathLocal ? t->SetLocalPosition(p) : t->SetPosition(p);
        return;
    }
    TweenValue offset = r.change * progress;
    if (r.additive) {
        // Adds only the difference since the last write, so several additive tweens can share a
        // property. With a change of 10, going from progress 0.3 to 0.5 adds 5 - 3 = 2.
        Write(r, Read(r) + offset - r.appliedOffset);
        r.appliedOffset = offset;
    } else {
        Write(r, r.from + offset);
    }
}

// A single-axis tween keeps its component in v[0] whichever axis it is; Write relies on the same
// layout.
TweenValue TweenManager::Read(TweenRecord& r) {
    TweenValue value;
    auto pick = [&](Vec3 v) {
        if (r.axis >= 0)
            value.v[0] = AxisOf(v, r.axis);
        else
            value = FromVec3(v);
    };
    switch (r.property) {
    case TweenProperty::Position:
        pick(static_cast<Transform*>(r.target.Get())->position());
        break;
    case TweenProperty::LocalPosition:
        pick(static_cast<Transform*>(r.target.Get())->localPosition());
        break;
    case TweenProperty::LocalEuler:
        pick(static_cast<Transform*>(r.target.Get())->localEulerAngles());
        break;
    case TweenProperty::LocalScale:
        pick(static_cast<Transform*>(r.target.Get())->localScale());
        break;
    case TweenProperty::AnchoredPosition:
        pick(Vec3(static_cast<RectTransform*>(r.target.Get())->anchoredPosition()));
        break;
    case TweenProperty::Body:
        if (r.body.position) pick(Vec3(r.body.position()));
        break;
    case TweenProperty::Custom:
        if (r.access.get) value = r.access.get();
        break;
    case TweenProperty::None:
    case TweenProperty::Path:
        break;
    }
    return value;
}

void TweenManager::Write(TweenRecord& r, const TweenValue& value) {
    // For a single axis the other components are taken from the current value, so separate tweens
    // of x and y can run side by side.
    auto merge = [&](Vec3 current) {
        if (r.axis < 0) return ToVec3(value);
        AxisOf(current, r.axis) = value.v[0];
        return current;
    };
    switch (r.property) {
    case TweenProperty::Position: {
        auto* t = static_cast<Transform*>(r.target.Get());
        t->SetPosition(merge(t->position()));
        break;
    }
    case TweenProperty::LocalPosition: {
        auto* t = static_cast<Transform*>(r.target.Get());
        t->SetLocalPosition(merge(t->localPosition()));
        break;
    }
    case TweenProperty::LocalEuler: {
        auto* t = static_cast<Transform*>(r.target.Get());
        t->SetLocalEulerAngles(merge(t->localEulerAngles()));
        break;
    }
    case TweenProperty::LocalScale: {
        auto* t = static_cast<Transform*>(r.target.Get());
        t->SetLocalScale(merge(t->localScale()));
        break;
    }
    case TweenProperty::AnchoredPosition: {
        auto* t = static_cast<RectTransform*>(r.target.Get());
        Vec2 p = t->anchoredPosition();
        if (r.axis >= 0)
            AxisOf(p, r.axis) = value.v[0];
        else
            p = {value.v[0], value.v[1]};
        t->SetAnchoredPosition(p);
        break;
    }
    case TweenProperty::Body: {
        // Needs both functions, because the current position supplies the axis that is not
        // tweened.
        if (!r.body.position || !r.body.movePosition) break;
        Vec2 p = r.body.position();
        if (r.axis >= 0)
            AxisOf(p, r.axis) = value.v[0];
        else
            p = {value.v[0], value.v[1]};
        r.body.movePosition(p);
        break;
    }
    case TweenProperty::Custom:
        if (r.access.set) r.access.set(value);
        break;
    case TweenProperty::None:
    case TweenProperty::Path:
        break;
    }
}

// Leaves direction and position alone. A tween already at its end in that direction is stopped
// again by the next Advance.
void TweenManager::Play(TweenRecord& r) {
    if (r.parent != TweenRecord::kNone) return;
    r.playing = true;
}

// Clears `complete` so that playing forward again later can fire the completion callbacks once
// more.
void TweenManager::PlayBackwards(TweenRecord& r) {
    if (r.parent != TweenRecord::kNone) return;
    r.backwards = true;
    r.complete = false;
    r.playing = true;
}

// The stamp goes up first, so a move of this tween that is still running stops once its callback
// returns. The Goto that follows reads the new stamp and is not disturbed.
void TweenManager::Restart(TweenRecord& r) {
    if (r.parent != TweenRecord::kNone) return;
    r.controlStamp++;
    // A tween that has not started yet is not moved, since Goto would read its start value before
    // the delay is over.
    if (r.initialized) Goto(r, 0, false, false);
    r.complete = false;
    r.backwards = false;
    r.playing = true;
    r.delayLeft = r.delay;
    r.zeroCallbacksFired = false;
}

void TweenManager::Kill(TweenRecord& r, bool complete) {
    if (r.parent != TweenRecord::kNone) return;
    // An endless tween has no end to jump to and is simply killed, and one already complete does
    // not fire its callbacks again.
    if (complete && std::isfinite(FullDuration(r)) && !r.complete) {
        r.controlStamp++;
        Goto(r, FullDuration(r), true, true);
        if (r.killed) return;
    }
    MarkKilled(r);
}

// Nests `child` and places it on the timeline. Its length is measured here, so its duration, delay
// and loops must be settled before this call.
bool TweenManager::AddStep(TweenRecord& seq, TweenRecord& child, float start) {
    if (seq.initialized) {
        Log::Warning("tween: a sequence cannot take new steps once it has started");
        return false;
    }
    bool cycle = false;
    // Walks from `seq` up through its parents. Finding `child` there, or `child` being `seq`
    // itself, would make a loop that Root never gets out of.
    for (TweenRecord* p = &seq;; p = &At(p->parent)) {
        if (p == &child) cycle = true;
        if (p->parent == TweenRecord::kNone) break;
    }
    if (cycle || child.parent != TweenRecord::kNone || child.initialized) {
        Log::Warning("tween: only a fresh tween that is in no sequence can be added to a sequence");
        return false;
    }
    if (child.loops < 0) {
        Log::Warning("tween: an endless tween plays one loop inside a sequence");
        // An infinite length would make the sequence's own duration infinite.
        child.loops = 1;
    }
    child.parent = seq.index;
    // Now driven by the sequence only; it must not also join the update list as a top-level tween.
    _pending.erase(std::remove(_pending.begin(), _pending.end(), child.index), _pending.end());
    child.playing = true;
    child.backwards = false;
    // The delay becomes part of the start time, because Goto does not look at a nested tween's
    // `delayLeft`.
    float at = start + child.delay;
    TweenRecord::Step step{at, child.index, {}};
    // upper_bound inserts after equal starts, which keeps steps in the order they were added.
    auto pos = std::upper_bound(seq.steps.begin(), seq.steps.end(), at,
                                [](float t, const TweenRecord::Step& s) { return t < s.start; });
    seq.steps.insert(pos, std::move(step));
    // With start 1, delay 0.5 and two loops of 2 s, the child ends at 5.5 and the sequence grows
    // to at least that.
    seq.duration = std::max(seq.duration, static_cast<float>(at + FullDuration(child)));
    // Stored without the child's delay, unlike the step's own start.
    seq.lastTweenStart = start;
    return true;
}

void TweenManager::AddCallback(TweenRecord& seq, float start, std::function<void()> fn) {
    if (seq.initialized) {
        Log::Warning("tween: a sequence cannot take new steps once it has started");
        return;
    }
    TweenRecord::Step step{start, TweenRecord::kNone, std::move(fn)};
    auto pos = std::upper_bound(seq.steps.begin(), seq.steps.end(), start,
                                [](float t, const TweenRecord::Step& s) { return t < s.start; });
    seq.steps.insert(pos, std::move(step));
    // A callback after the last tween lengthens the sequence, otherwise the timeline would end
    // before reaching it.
    seq.duration = std::max(seq.duration, start);
}

} // namespace eng
