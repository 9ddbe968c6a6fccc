/*
 * Turns builder calls on a sequence handle into steps of its pooled record. The methods look up
 * the record by id on each call and hand tweens to AddStep and callbacks to AddCallback; a dead
 * handle leaves the timeline unchanged. The record's duration doubles as the cursor for the append
 * calls.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

namespace eng {

Sequence Sequence::Create() {
    TweenManager& m = TweenManager::Instance();
    return Sequence(m.IdOf(m.NewRecord(true)));
}

Sequence Sequence::Append(const TweenHandle& step) const {
    TweenManager& m = TweenManager::Instance();
    TweenRecord* seq = m.Find(_id);
    TweenRecord* child = m.Find(step.id());
    if (seq && child) m.AddStep(*seq, *child, seq->duration);
    return *this;
}

Sequence Sequence::Join(const TweenHandle& step) const {
    TweenManager& m = TweenManager::Instance();
    TweenRecord* seq = m.Find(_id);
    TweenRecord* child = m.Find(step.id());
    // lastTweenStart excludes the tween's own delay: after appending a tween at 2 s with a 0.5 s
    // delay, a joined step also starts from 2, not 2.5.
    if (seq && child) m.AddStep(*seq, *child, seq->lastTweenStart);
    return *this;
}

Sequence Sequence::Insert(float seconds, const TweenHandle& step) const {
    TweenManager& m = TweenManager::Instance();
    TweenRecord* seq = m.Find(_id);
    TweenRecord* child = m.Find(step.id());
    if (seq && child) m.AddStep(*seq, *child, seconds > 0 ? seconds : 0);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> fn) const {
    TweenManager& m = TweenManager::Instance();
    if (TweenRecord* seq = m.Find(_id)) m.AddCallback(*seq, seq->duration, std::move(fn));
    return *this;
}

Sequence Sequence::InsertCallback(float seconds, std::function<void()> fn) const {
    TweenManager& m = TweenManager::Instance();
    if (TweenRecord* seq = m.Find(_id)) m.AddCallback(*seq, seconds > 0 ? seconds : 0, std::move(fn));
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    TweenRecord* seq = TweenManager::Instance().Find(_id);
    // No step is stored; moving the end is enough to push later appends back.
    if (seq && !seq->initialized && seconds > 0) seq->duration += seconds;
    return *this;
}

} // namespace eng
