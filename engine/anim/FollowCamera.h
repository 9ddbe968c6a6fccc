#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Fields;
class Camera;
class Transform;

/// A virtual camera that tracks a target: each LateUpdate its own transform glides toward the target's
/// world position plus `offset`, and it hands that view (x and y, and its orthographic size) to the scene's
/// main camera, whose z stays as authored. Damping is per axis: the number of seconds in which the view
/// closes 99% of a gap to the target (0 = locked to it). The first view after a target is set is taken at
/// once, so a level does not open with the camera sliding in from afar.
class FollowCamera : public Component {
public:
    /// The tracked object, or nullptr (the view then stays where it is).
    Transform* follow() const;
    /// Tracks `target` from now on; the next view jumps to it without damping.
    void SetFollow(Transform* target);
    /// Half the visible height in world units, handed to the main camera every frame (> 0).
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);
    /// Seconds to close 99% of a gap, per axis (x, y); 0 follows rigidly.
    Vec2 damping() const { return _damping; }
    void SetDamping(Vec2 damping) { _damping = damping; }
    /// Where the target sits from the view centre, world units (framing).
    Vec3 offset() const { return _offset; }
    void SetOffset(Vec3 offset) { _offset = offset; }
    /// Moves the view onto the target now, without damping, and hands it to the main camera.
    void SnapToTarget();

    void Reflect(Fields& f);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    /// Copies this view onto the main camera (nothing when the scene has none).
    void Drive() const;

    Transform* _followRef = nullptr; // as authored; read once into the handle
    Handle<Transform> _follow;
    float _orthographicSize = 5.4f;
    Vec2 _damping{0.5f, 0.5f};
    Vec3 _offset{};
    bool _snapPending = true;
};

} // namespace eng
