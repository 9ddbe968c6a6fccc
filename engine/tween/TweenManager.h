#pragma once
#include <memory>
#include <vector>

#include "engine/tween/TweenRecord.h"

namespace eng {

/// Owns every tween and sequence record and advances them. Records are pooled: a killed record is freed
/// at the end of the update and reused with a new generation, so stale handles find nothing.
///
/// Order within an update: tweens made since the last update join (in creation order, after those
/// already running), then each top-level tween advances in that order, then killed records are freed.
/// A tween made during the update (in a callback) therefore begins at the next update.
class TweenManager {
public:
    static TweenManager& Instance();

    /// Advances every playing tween by the frame's scaled or unscaled delta (per tween).
    void Update(float scaledDelta, float unscaledDelta);
    /// Kills every tween and sequence at once (scene tear-down, tests).
    void KillAll();
    /// Alive top-level tweens and sequences, waiting ones included.
    size_t Count() const;

    /// A fresh record, waiting for the next update. Its address holds until it is freed; keep the id.
    TweenRecord& NewRecord(bool sequence);
    /// The live (not killed) record of `id`, or nullptr.
    TweenRecord* Find(TweenId id);
    TweenId IdOf(const TweenRecord& r) const;

    void Play(TweenRecord& r);
    void Restart(TweenRecord& r);
    void PlayBackwards(TweenRecord& r);
    void Kill(TweenRecord& r, bool complete);
    /// Adds `child` to sequence `seq` at `start` seconds; false (logged) when it cannot be nested.
    bool AddStep(TweenRecord& seq, TweenRecord& child, float start);
    void AddCallback(TweenRecord& seq, float start, std::function<void()> fn);
    /// Holds `obj` (and, for a component, its object) in `handle` and `objectHandle`.
    static void Hold(Object* obj, Handle<Object>& handle, Handle<Object>& objectHandle);
    /// Total length of all loops (infinity for endless ones).
    static double FullDuration(const TweenRecord& r);

private:
    TweenManager();
    TweenRecord& At(uint32_t index) { return *_records[index]; }
    TweenRecord& Root(TweenRecord& r);
    void Advance(TweenRecord& r, float dt);
    void Goto(TweenRecord& r, double position, bool forward, bool fire);
    /// The common step of a playing tween: forward inside one loop, no callback to run, a transform
    /// target (already checked). Returns false when Goto must take it.
    bool StepWithinLoop(TweenRecord& r, double position);
    void SeekLoop(TweenRecord& r, float fromTime, float toTime, bool forward, bool fire);
    void SeekTimeline(TweenRecord& seq, float from, float to, bool forward, bool fire);
    void Initialize(TweenRecord& r);
    void Apply(TweenRecord& r, float progress);
    void ApplyLive(TweenRecord& r, float progress); // the target known to be there
    TweenValue Read(TweenRecord& r);
    void Write(TweenRecord& r, const TweenValue& value);
    bool TargetLost(TweenRecord& r);
    bool Interrupted(TweenRecord& root, uint32_t stamp) { return root.killed || root.controlStamp != stamp; }
    /// Runs a callback (most tweens have none: that check stays inline).
    void Call(const std::function<void()>& fn) {
        if (fn) CallNow(fn);
    }
    void CallNow(const std::function<void()>& fn);
    void MarkKilled(TweenRecord& r);
    void Free(uint32_t index);
    void Flush();

    std::vector<std::unique_ptr<TweenRecord>> _records;
    std::vector<uint32_t> _freeList;
    std::vector<std::unique_ptr<TweenRecord>> _unused; // made ahead for the first tweens of a run
    std::vector<uint32_t> _active;                     // top-level records in update order
    std::vector<uint32_t> _pending;                    // made since the last update
    bool _updating = false;
};

} // namespace eng
