/*
 * Implements the handle side of tweens: queries, play controls and option setters that resolve an
 * id to a pooled record and then read it, change it or pass it to TweenManager. The id is resolved
 * afresh in each call, because the record can be killed between calls and its slot reused.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace eng {

namespace {
TweenRecord* Live(TweenId id) {
    return TweenManager::Instance().Find(id);
}
// Timing options of a nested tween are fixed by its place in the sequence.
TweenRecord* Unnested(TweenId id, const char* option) {
    // A warning is logged only for a live nested tween; a dead id returns null quietly.
    TweenRecord* r = Live(id);
    if (r && r->parent != TweenRecord::kNone) {
        Log::Warning(std::string("tween: ") + option + " of a tween inside a sequence is ignored");
        return nullptr;
    }
    return r;
}
} // namespace

bool TweenHandle::IsActive() const {
    return Live(_id) != nullptr;
}

bool TweenHandle::IsPlaying() const {
    TweenRecord* r = Live(_id);
    if (!r || !r->playing) return false;
    // AddStep leaves a nested tween's playing flag on, so completion decides here.
    if (r->parent != TweenRecord::kNone) return !r->complete;
    // PlayForward on a finished tween sets playing until the next update clears it; this keeps the
    // answer false meanwhile.
    return !(r->complete && !r->backwards);
}

bool TweenHandle::IsComplete() const {
    TweenRecord* r = Live(_id);
    return r && r->complete;
}

float TweenHandle::Elapsed(bool includeLoops) const {
    TweenRecord* r = Live(_id);
    if (!r) return 0;
    if (includeLoops || r->duration <= 0) return static_cast<float>(r->position);
    // At the end fmod would give 0: position 6 with duration 2 must read as 2, while position 5
    // reads as 1.
    if (r->complete) return r->duration;
    return static_cast<float>(std::fmod(r->position, static_cast<double>(r->duration)));
}

float TweenHandle::Duration(bool includeLoops) const {
    TweenRecord* r = Live(_id);
    if (!r) return 0;
    return includeLoops ? static_cast<float>(TweenManager::FullDuration(*r)) : r->duration;
}

void TweenHandle::Play() const {
    if (TweenRecord* r = Live(_id)) TweenManager::Instance().Play(*r);
}

void TweenHandle::Pause() const {
    if (TweenRecord* r = Live(_id); r && r->parent == TweenRecord::kNone) r->playing = false;
}

void TweenHandle::Restart() const {
    if (TweenRecord* r = Live(_id)) TweenManager::Instance().Restart(*r);
}

void TweenHandle::PlayForward() const {
    TweenRecord* r = Live(_id);
    if (!r || r->parent != TweenRecord::kNone) return;
    // The complete flag is left alone, so a tween already at its end does not fire its completion
    // again.
    r->backwards = false;
    r->playing = true;
}

void TweenHandle::PlayBackwards() const {
    if (TweenRecord* r = Live(_id)) TweenManager::Instance().PlayBackwards(*r);
}

void TweenHandle::Kill(bool complete) const {
    if (TweenRecord* r = Live(_id)) TweenManager::Instance().Kill(*r, complete);
}

void TweenHandle::DoSetEase(Ease ease) const {
    if (TweenRecord* r = Live(_id)) r->ease = ease;
}

void TweenHandle::DoSetLoops(int loops, LoopType type) const {
    TweenRecord* r = Unnested(_id, "SetLoops");
    if (!r) return;
    r->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    r->loopType = type;
}

void TweenHandle::DoSetDelay(float seconds) const {
    TweenRecord* r = Unnested(_id, "SetDelay");
    if (!r) return;
    r->delay = seconds > 0 ? seconds : 0;
    // The countdown runs before initialization, so a new delay set during the wait restarts it.
    // Later changes count from the next Restart.
    if (!r->initialized) r->delayLeft = r->delay;
}

void TweenHandle::DoSetRelative(bool relative) const {
    if (TweenRecord* r = Live(_id)) r->relative = relative;
}

void TweenHandle::DoSetAutoKill(bool autoKill) const {
    if (TweenRecord* r = Live(_id)) r->autoKill = autoKill;
}

void TweenHandle::DoSetUpdate(bool realtime) const {
    if (TweenRecord* r = Live(_id)) r->realtime = realtime;
}

void TweenHandle::DoSetLink(Object* owner) const {
    TweenRecord* r = Live(_id);
    if (!r) return;
    // Stores two handles, so that a component's game object is watched as well.
    TweenManager::Hold(owner, r->link, r->linkObject);
    // A null owner removes the link, since TargetLost looks at the link handles only when this
    // flag is set.
    r->hasLink = owner != nullptr;
}

void TweenHandle::DoOnUpdate(std::function<void()> fn) const {
    if (TweenRecord* r = Live(_id)) r->onUpdate = std::move(fn);
}

void TweenHandle::DoOnStepComplete(std::function<void()> fn) const {
    if (TweenRecord* r = Live(_id)) r->onStepComplete = std::move(fn);
}

void TweenHandle::DoOnComplete(std::function<void()> fn) const {
    if (TweenRecord* r = Live(_id)) r->onComplete = std::move(fn);
}

} // namespace eng
