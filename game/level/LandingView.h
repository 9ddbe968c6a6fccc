#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class FollowCamera;
class GameObject;
class Transform;
} // namespace eng

/// Opens a level with the view where it will settle. The vehicle is built in the air and drops onto the
/// road; a follow camera would take its first view up there and sink after it. This component, on the
/// follow camera's object after the follow camera, keeps the view at the height the vehicle's camera
/// target will rest at (its wheels on the ground straight below) until the vehicle has landed; the follow
/// camera's own damping takes over from there. The horizontal view follows as usual throughout.
class LandingView : public eng::Component {
public:
    /// Holds the view for `vehicle`, whose camera target `target` the follow camera tracks.
    void Hold(eng::GameObject* vehicle, eng::Transform* target);

    /// The height at which `target` rests once `vehicle` stands on the ground below it: the ground's
    /// height under the vehicle (layer "Ground", then "Mechanism") plus the target's height above the
    /// bottom of the vehicle's lowest wheel. False when there is no ground below or no wheel.
    static bool RestingTargetY(eng::GameObject* vehicle, const eng::Transform* target, float& y);

    /// Whether the view is still held.
    bool holding() const { return _holding; }

protected:
    void LateUpdate() override;

private:
    void Release() { _holding = false; }

    eng::Handle<eng::GameObject> _vehicle;
    eng::Handle<eng::Transform> _target;
    bool _holding = false;
    bool _measured = false;
    float _restY = 0;
    float _heldFor = 0;
    float _lastTargetY = 0;
    int _stillFrames = 0;
};
