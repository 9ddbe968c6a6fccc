#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/KinematicTarget.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace eng {

class Object;
class Transform;
class RectTransform;

/// Space of a path's points.
enum class PathSpace : uint8_t { World, Local };

/// Makes tweens. Every tween starts from the property's value at the moment it starts (after its
/// delay), plays once over `duration` seconds with kDefaultEase (out-quad) on game time, and is
/// discarded when complete; the fluent options of Tween change that. A tween stops silently when its
/// target is destroyed. Tweens advance once per frame, after routines.
class Tweens {
public:
    /// World position.
    static Tween Move(Transform* target, Vec3 to, float duration);
    static Tween MoveX(Transform* target, float to, float duration);
    static Tween MoveY(Transform* target, float to, float duration);
    static Tween MoveZ(Transform* target, float to, float duration);
    /// Local position.
    static Tween LocalMove(Transform* target, Vec3 to, float duration);
    static Tween LocalMoveX(Transform* target, float to, float duration);
    static Tween LocalMoveY(Transform* target, float to, float duration);
    static Tween LocalMoveZ(Transform* target, float to, float duration);
    /// Local position moved by `delta`, added on top of whatever else moves the object meanwhile.
    static Tween LocalMoveBy(Transform* target, Vec3 delta, float duration);
    /// Local rotation in Euler degrees; see RotateMode (Add: `angles` is an amount, combined with others).
    static Tween LocalRotate(Transform* target, Vec3 angles, float duration,
                             RotateMode mode = RotateMode::Shortest);
    /// Local scale, uniform or per axis.
    static Tween Scale(Transform* target, float to, float duration);
    static Tween Scale(Transform* target, Vec3 to, float duration);
    /// A UI rectangle's anchored position (canvas pixels), whole or one axis.
    static Tween AnchorPos(RectTransform* target, Vec2 to, float duration);
    static Tween AnchorPosX(RectTransform* target, float to, float duration);
    static Tween AnchorPosY(RectTransform* target, float to, float duration);
    /// Along a Catmull-Rom curve through `points` (the first is where the move begins), at an even speed.
    static Tween Path(Transform* target, std::vector<Vec3> points, float duration,
                      PathSpace space = PathSpace::World);
    /// Any float through a getter and a setter. The tween has no target: link it (SetLink) to the
    /// object the setter touches.
    static Tween Float(std::function<float()> getter, std::function<void(float)> setter, float to,
                       float duration);
    /// A physics body along one axis, through the physics engine's kinematic moves.
    static Tween BodyMoveX(KinematicTarget body, float to, float duration);
    static Tween BodyMoveY(KinematicTarget body, float to, float duration);
    /// Up to four floats through a getter and a setter, stopping with `target` (UI widgets use this).
    static Tween Custom(Object* target, std::function<TweenValue()> getter,
                        std::function<void(const TweenValue&)> setter, TweenValue to, float duration);

    /// Advances every tween by this frame's time (the tween system calls it after routines).
    static void Update();
    /// Kills every tween and sequence at once.
    static void KillAll();
    /// Alive top-level tweens and sequences.
    static size_t Count();
};

} // namespace eng
