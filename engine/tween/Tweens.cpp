/*
 * Builds tween records and hands back small handles to them. Each factory takes a fresh record
 * from the TweenManager, fills in the property, target, end value and duration, and returns a
 * Tween that carries the record's id. No target is read or written while a tween is being made,
 * because the record waits for the manager's next update; options can still be changed until then.
 * Update, KillAll and Count go to the same manager instance.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace eng {

namespace {
// Shared start of the factories. A negative or NaN duration fails the comparison and becomes 0.
// hasTarget is set even for a null target, so a factory whose tween may run without one must clear
// the flag itself, as Float does.
TweenRecord& Make(TweenProperty property, Object* target, float duration) {
    TweenRecord& r = TweenManager::Instance().NewRecord(false);
    r.property = property;
    r.duration = duration > 0 ? duration : 0;
    r.hasTarget = true;
    TweenManager::Hold(target, r.target, r.targetObject);
    return r;
}
// Callers get an id and not the record's address, because the record is reused for another tween
// after this one dies.
Tween Id(const TweenRecord& r) {
    return Tween(TweenManager::Instance().IdOf(r));
}
// The fourth component stays 0, so sums and differences of vector values leave it at 0 too.
TweenValue Value(Vec3 v) {
    return {{v.x, v.y, v.z, 0}};
}
// A single-axis value sits in v[0] whichever axis it is meant for; the record's axis names the
// component. MoveY to 5 gives axis 1 and an end value of {5, 0, 0, 0}.
TweenValue Scalar(float v) {
    return {{v, 0, 0, 0}};
}
Tween Axis(TweenProperty property, Object* target, int axis, float to, float duration) {
    TweenRecord& r = Make(property, target, duration);
    r.axis = static_cast<int8_t>(axis);
    r.endValue = Scalar(to);
    return Id(r);
}
Tween Whole(TweenProperty property, Object* target, Vec3 to, float duration) {
    TweenRecord& r = Make(property, target, duration);
    r.endValue = Value(to);
    return Id(r);
}
} // namespace

Tween Tweens::Move(Transform* target, Vec3 to, float duration) {
    return Whole(TweenProperty::Position, target, to, duration);
}
Tween Tweens::MoveX(Transform* target, float to, float duration) {
    return Axis(TweenProperty::Position, target, 0, to, duration);
}
Tween Tweens::MoveY(Transform* target, float to, float duration) {
    return Axis(TweenProperty::Position, target, 1, to, duration);
}
Tween Tweens::MoveZ(Transform* target, float to, float duration) {
    return Axis(TweenProperty::Position, target, 2, to, duration);
}
Tween Tweens::LocalMove(Transform* target, Vec3 to, float duration) {
    return Whole(TweenProperty::LocalPosition, target, to, duration);
}
Tween Tweens::LocalMoveX(Transform* target, float to, float duration) {
    return Axis(TweenProperty::LocalPosition, target, 0, to, duration);
}
Tween Tweens::LocalMoveY(Transform* target, float to, float duration) {
    return Axis(TweenProperty::LocalPosition, target, 1, to, duration);
}
Tween Tweens::LocalMoveZ(Transform* target, float to, float duration) {
    return Axis(TweenProperty::LocalPosition, target, 2, to, duration);
}
// Here endValue is an amount, not a destination. Being additive, the tween writes only its change
// since the last update, so moves by (1, 0, 0) and (0, 2, 0) running together shift the object by
// (1, 2, 0).
Tween Tweens::LocalMoveBy(Transform* target, Vec3 delta, float duration) {
    TweenRecord& r = Make(TweenProperty::LocalPosition, target, duration);
    r.endValue = Value(delta);
    r.additive = true;
    return Id(r);
}

Tween Tweens::LocalRotate(Transform* target, Vec3 angles, float duration, RotateMode mode) {
    TweenRecord& r = Make(TweenProperty::LocalEuler, target, duration);
    r.endValue = Value(angles);
    r.rotateMode = mode;
    // Only Add gives an amount to turn by, so it alone is written on top of the current rotation.
    r.additive = mode == RotateMode::Add;
    return Id(r);
}

Tween Tweens::Scale(Transform* target, float to, float duration) {
    return Whole(TweenProperty::LocalScale, target, {to, to, to}, duration);
}
Tween Tweens::Scale(Transform* target, Vec3 to, float duration) {
    return Whole(TweenProperty::LocalScale, target, to, duration);
}

Tween Tweens::AnchorPos(RectTransform* target, Vec2 to, float duration) {
    return Whole(TweenProperty::AnchoredPosition, target, Vec3(to), duration);
}
Tween Tweens::AnchorPosX(RectTransform* target, float to, float duration) {
    return Axis(TweenProperty::AnchoredPosition, target, 0, to, duration);
}
Tween Tweens::AnchorPosY(RectTransform* target, float to, float duration) {
    return Axis(TweenProperty::AnchoredPosition, target, 1, to, duration);
}

Tween Tweens::Path(Transform* target, std::vector<Vec3> points, float duration, PathSpace space) {
    TweenRecord& r = Make(TweenProperty::Path, target, duration);
    r.pathPoints = std::move(points);
    r.pathLocal = space == PathSpace::Local;
    // An empty path keeps its duration and its id stays usable, but the record has no target and
    // no property to write.
    if (r.pathPoints.empty()) r.hasTarget = false, r.property = TweenProperty::None; // nothing to follow
    return Id(r);
}

Tween Tweens::Float(std::function<float()> getter, std::function<void(float)> setter, float to,
                    float duration) {
    TweenRecord& r = Make(TweenProperty::Custom, nullptr, duration);
    // Make marked the null target as present. Clearing the flag tells a tween that has no target
    // from one whose target is gone.
    r.hasTarget = false;
    r.endValue = Scalar(to);
    // An empty getter reads as 0 and an empty setter is skipped, so the wrappers can be called
    // whatever was passed in.
    r.access.get = [getter = std::move(getter)] { return Scalar(getter ? getter() : 0.0f); };
    r.access.set = [setter = std::move(setter)](const TweenValue& v) {
        if (setter) setter(v.v[0]);
    };
    return Id(r);
}

Tween Tweens::BodyMoveX(KinematicTarget body, float to, float duration) {
    TweenRecord& r = Make(TweenProperty::Body, nullptr, duration);
    // Must come before the move below, which empties `body`. The owner becomes the target, so the
    // tween's life is tied to it.
    TweenManager::Hold(body.owner.Get(), r.target, r.targetObject);
    r.body = std::move(body);
    r.axis = 0;
    r.endValue = Scalar(to);
    return Id(r);
}
// Builds the X tween and then switches its axis. The change is in time because a new record does
// not start before the next update, so nothing has used axis 0 yet.
Tween Tweens::BodyMoveY(KinematicTarget body, float to, float duration) {
    Tween t = BodyMoveX(std::move(body), to, duration);
    if (TweenRecord* r = TweenManager::Instance().Find(t.id())) r->axis = 1;
    return t;
}

Tween Tweens::Custom(Object* target, std::function<TweenValue()> getter,
                     std::function<void(const TweenValue&)> setter, TweenValue to, float duration) {
    TweenRecord& r = Make(TweenProperty::Custom, target, duration);
    // A null target is accepted here: the tween then has no target to watch.
    r.hasTarget = target != nullptr;
    r.endValue = to;
    r.access.get = std::move(getter);
    r.access.set = std::move(setter);
    return Id(r);
}

void Tweens::Update() {
    TweenManager::Instance().Update(Time::deltaTime(), Time::unscaledDeltaTime());
}

void Tweens::KillAll() {
    TweenManager::Instance().KillAll();
}

size_t Tweens::Count() {
    return TweenManager::Instance().Count();
}

} // namespace eng
