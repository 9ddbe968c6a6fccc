#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/JointMotor2D.h"
#include "game/framework/BoxDelivery.h"
#include "game/framework/MessageData.h"

namespace eng {
class Animator;
class GameObject;
class Transform;
class WheelJoint2D;
} // namespace eng
class BoxCtr;

/// The finish of a level: a trigger area with a small transport (wheels "LeftWheel", "RightWheel",
/// "MiddleWheel" on motor-driven wheel joints, driver "Dirver" with an animator), the firework "PurplePS"
/// (inactive until the finish) and two path points over the transport's bed, "Point00" (the arc's middle)
/// and "Point01" (the bed's first slot).
///
/// The vehicle arrives when a collider tagged "Player" enters while none is inside (an assembled vehicle has
/// several: one arrival is one finish; driving out and in again is a new one). Each arrival collects the
/// boxes carried under that collider's grandparent and starts `EndGame`: firework and "Battle_EndFlower", the
/// vehicle held ("MVC_CarOperator_DirverState" false), after 1 s each box within 5 units in x flies into its
/// bed slot 0.2 s apart, 3 s later the transport drives off at motor speed 300 with "Battle_EndTransportBox",
/// and 2 s after that the HUD gets "MVC_BattlePanel_CompleteGame": 6 s after arrival plus 0.2 s per box
/// moved. Just before it, the HUD gets "MVC_BattlePanel_UpdateBoxes" with the level's boxes and those in the
/// bed, for the run's stars.
class GameEndPoint : public eng::Component {
public:
    /// Motor speed of the transport's wheels when it drives off (degrees per second).
    static constexpr float kDriveOffSpeed = 300.0f;
    /// Farthest x distance from the finish at which a carried box is still moved.
    static constexpr float kBoxReach = 5.0f;

    /// Bed slot offset of box `index` from "Point01": three to a row going left, 0.6 apart; from the
    /// fourth on a second row 0.5 higher, going left without limit.
    static eng::Vec3 SlotOffset(int index);

    /// Moves box `index` of the boxes found at the last arrival into its bed slot along a curve through
    /// "Point00" over 3 s, its physics body out of the simulation until it lands.
    void CurMotion(int index);

    /// The boxes found at the last arrival, in hierarchy order (entries may have been destroyed since).
    std::vector<BoxCtr*> BoxCtrs() const;
    /// Every box of this finish's scene, and those moved into the bed so far.
    BoxDelivery CountBoxes() const;

protected:
    void Start() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;

private:
    /// The finish sequence; one runs per arrival, also while another is running.
    eng::Routine EndGame();
    eng::WheelJoint2D* FindWheel(const char* name) const;
    eng::Transform* FindPart(const char* name) const;

    eng::WheelJoint2D* _leftWhell = nullptr;
    eng::WheelJoint2D* _rightWhell = nullptr;
    eng::WheelJoint2D* _middleWhell = nullptr;
    eng::JointMotor2D jmL;
    eng::JointMotor2D jmR;
    eng::JointMotor2D jmM;
    MessageData _messageData;
    eng::Animator* _dirverAor = nullptr;
    eng::GameObject* _firework = nullptr;
    std::vector<eng::Handle<BoxCtr>> _boxCtrs;
    std::vector<eng::Handle<eng::Collider2D>> _playerInside; // the "Player" colliders in the area now
    eng::Transform* _point00 = nullptr;
    eng::Transform* _point01 = nullptr;
};
