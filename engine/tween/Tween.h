#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Easing.h"

namespace eng {

/// How a looping tween starts each new loop.
enum class LoopType : uint8_t {
    Restart, ///< jump back to the start value
    Yoyo,    ///< play back the way it came (back and forth)
};

/// How a rotation tween reaches its Euler angles (degrees).
enum class RotateMode : uint8_t {
    Shortest, ///< to the absolute angle the short way round (350 -> 10 turns 20 degrees)
    FullWay,  ///< to the absolute angle exactly as written (0 -> -360 turns a whole circle)
    Add,      ///< by the given amount, added to the current rotation and to other tweens of it
};

/// A tween or sequence in the tween system's pool: index and generation of its record.
struct TweenId {
    uint32_t index = 0;
    uint32_t generation = 0; ///< 0 never names a record
};

/// Refers to a tween or a sequence owned by the tween system. Copies are cheap and all refer to the
/// same record; once the tween is killed (by Kill, by completing with auto-kill, or by its target's
/// destruction) every operation on the handle is a safe no-op and the queries answer false / 0.
/// A tween added to a sequence is driven by it: its play controls are then ignored.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : _id(id) {}
    TweenId id() const { return _id; }

    /// Still alive (not killed, not freed).
    bool IsActive() const;
    /// Alive, started or waiting to start, not paused, and not at its end.
    bool IsPlaying() const;
    /// Reached its end playing forward (a kept tween stays complete until restarted or reversed).
    bool IsComplete() const;
    /// Seconds played since the start, without the delay; loops included unless `includeLoops` is false.
    float Elapsed(bool includeLoops = true) const;
    /// Length in seconds of one loop, or of all loops (infinity for endless loops).
    float Duration(bool includeLoops = false) const;

    /// Resumes in the current direction.
    void Play() const;
    /// Stops where it stands; Play resumes from there.
    void Pause() const;
    /// Rewinds to the start (no callbacks fire on the way back), then plays forward, delay included.
    void Restart() const;
    /// Plays forward from where it stands.
    void PlayForward() const;
    /// Plays backward from where it stands; it rests at the start when it gets there.
    void PlayBackwards() const;
    /// Stops it for good. With `complete` it first jumps to its end, firing what it passes.
    void Kill(bool complete = false) const;

protected:
    void DoSetEase(Ease ease) const;
    void DoSetLoops(int loops, LoopType type) const;
    void DoSetDelay(float seconds) const;
    void DoSetRelative(bool relative) const;
    void DoSetAutoKill(bool autoKill) const;
    void DoSetUpdate(bool realtime) const;
    void DoSetLink(Object* owner) const;
    void DoOnUpdate(std::function<void()> fn) const;
    void DoOnStepComplete(std::function<void()> fn) const;
    void DoOnComplete(std::function<void()> fn) const;

    TweenId _id;
};

/// The fluent options shared by tweens and sequences; each returns the handle so calls chain.
/// Set them before the tween first updates (the frame it was made in), and before adding it to a sequence.
template <class Self> class TweenOptions : public TweenHandle {
public:
    using TweenHandle::TweenHandle;
    /// The easing curve (default: kDefaultEase for tweens, linear for sequences).
    Self SetEase(Ease ease) const {
        DoSetEase(ease);
        return self();
    }
    /// Plays `loops` times (-1: without end), each loop restarting or going back the way it came.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
        DoSetLoops(loops, type);
        return self();
    }
    /// Waits `seconds` before starting (again after each Restart).
    Self SetDelay(float seconds) const {
        DoSetDelay(seconds);
        return self();
    }
    /// The end value is an offset from the value the tween starts from.
    Self SetRelative(bool relative = true) const {
        DoSetRelative(relative);
        return self();
    }
    /// false keeps the tween after it completes so it can be replayed (default true: discarded).
    Self SetAutoKill(bool autoKill) const {
        DoSetAutoKill(autoKill);
        return self();
    }
    /// true runs on real time (Time::unscaledDeltaTime), unaffected by the time scale.
    Self SetUpdate(bool realtime) const {
        DoSetUpdate(realtime);
        return self();
    }
    /// Stops the tween silently when `owner` is destroyed (tweens stop with their target anyway;
    /// link value tweens and sequences whose callbacks use an object).
    Self SetLink(Object* owner) const {
        DoSetLink(owner);
        return self();
    }
    /// Pauses now (a tween created paused waits for Play, PlayForward or Restart).
    Self Pause() const {
        TweenHandle::Pause();
        return self();
    }
    /// Called after every update that moved the tween.
    Self OnUpdate(std::function<void()> fn) const {
        DoOnUpdate(std::move(fn));
        return self();
    }
    /// Called at the end of each loop.
    Self OnStepComplete(std::function<void()> fn) const {
        DoOnStepComplete(std::move(fn));
        return self();
    }
    /// Called when the last loop ends playing forward.
    Self OnComplete(std::function<void()> fn) const {
        DoOnComplete(std::move(fn));
        return self();
    }

private:
    Self self() const { return static_cast<const Self&>(*this); }
};

/// A single tween of one property. Made by the factories of Tweens.h (and UiTweens.h).
class Tween : public TweenOptions<Tween> {
public:
    using TweenOptions<Tween>::TweenOptions;
};

} // namespace eng
