#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace eng {

/// A timeline of tweens, nested sequences and callbacks, owned by the tween system like a tween.
/// Steps are laid out when added: Append places a step after everything so far, Join at the start of
/// the tween added last (they run together), Insert at a given time. The sequence's own ease, loops,
/// direction and pause apply to the whole timeline; a step's own ease and loops apply inside its span.
/// Callbacks fire once per pass over them, in timeline order (in reverse order when playing backward);
/// a rewind (Restart, a restarting loop) fires nothing. Build it completely in the frame it is made.
class Sequence : public TweenOptions<Sequence> {
public:
    using TweenOptions<Sequence>::TweenOptions;
    /// A new, empty sequence; it starts at the next tween update unless paused.
    static Sequence Create();

    /// Adds `step` (a fresh tween or sequence, not yet in any sequence) after everything so far. An
    /// endless step plays one loop here.
    Sequence Append(const TweenHandle& step) const;
    /// Adds `step` at the start of the tween added last, so both run together.
    Sequence Join(const TweenHandle& step) const;
    /// Adds `step` at `seconds` from the sequence's start.
    Sequence Insert(float seconds, const TweenHandle& step) const;
    /// Calls `fn` after everything so far.
    Sequence AppendCallback(std::function<void()> fn) const;
    /// Calls `fn` at `seconds` from the start.
    Sequence InsertCallback(float seconds, std::function<void()> fn) const;
    /// Adds a pause of `seconds` after everything so far.
    Sequence AppendInterval(float seconds) const;
};

} // namespace eng
