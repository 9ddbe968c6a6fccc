#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/JointMotor2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/tween/Sequence.h"
#include "game/framework/MessageData.h"
#include "game/framework/MessageHandler.h"

namespace eng {
class Animator;
class Collider2D;
class Fields;
class Rigidbody2D;
class Transform;
class WheelJoint2D;
} // namespace eng

/// The driving component of every vehicle template. Each frame it turns the player's touch into wheel-motor
/// speeds through a smoothed throttle (right half of the screen forward, left half back), plays the
/// driver's animations, opens and closes the bucket on a vertical swipe, and, when the player touches a
/// road target, drives itself to the arm's reach and digs it (see CarOperatorCollection.cpp). Level
/// mechanisms steer it over the bus channel "MVC_CarOperator". Positive motor speeds drive to the right.
class CarOperator : public eng::Component {
public:
    /// Stops the motors and launches the vehicle: at once the body moves up at `value.y` × 1.2 with its
    /// and the hopper's rotation locked, 0.2 s later sideways at `value.x` × 0.7. The vehicle stays held
    /// until "MVC_CarOperator_DirverState" true arrives.
    void AddHVForce(eng::Vec2 value);
    /// Releases the rotation lock of the body and the hopper (does not let the vehicle drive again).
    void RecoverHVState();

    /// Smoothed throttle, −1 (full reverse) … +1 (full forward).
    float smoothValue() const { return _smoothValue; }
    /// Rate state of the throttle smoothing.
    float smoothVelocity() const { return _smoothVelocity; }
    /// Full-throttle motor speed, degrees per second.
    float speed() const { return _speed; }
    /// Arm-to-target distance at which a collection begins (measured at start, world units).
    float standOffDistance() const { return _standOffDistance; }
    /// Arm swing of the current collection, degrees.
    float armAngle() const { return _armAngle; }
    bool isStartMove() const { return _isStartMove; }
    bool isHitRoadTarget() const { return _isHitRoadTarget; }
    bool isCollecting() const { return _isCollecting; }
    bool forbidLeftMove() const { return _forbidLeftMove; }
    bool gameOver() const { return _gameOver; }
    /// The screen point that gems fly to (the HUD's energy icon), pixels from the bottom-left.
    eng::Vec2 energyTargetScreen() const { return _energyTargetScreenV2; }
    /// The bucket open-and-close sequence (kept for replay).
    const eng::Sequence& bucketSeq() const { return _bucketSeq; }

    void Reflect(eng::Fields& f);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Control.
    void OnMessage(const MessageData& data);
    void ThrottleStep();
    void BucketStep();
    eng::Routine LaunchRoutine(eng::Vec2 value);
    void BuildBucketSeq();

    // Motors and the driver's state (CarOperatorMotors.cpp).
    void ApplyMotors();
    void SetMotorSpeeds(float speed);
    void RefreshDriverState();

    // Road-target collection (CarOperatorCollection.cpp).
    void FindEnergyTarget();
    void CollectRoadTarget();
    void SelectRoadTarget();
    void StartCollection();
    void CollectFloorEnergy();
    void CollectCliffEnergy();
    void CollectBox();
    /// The energy sequence shared by floor and cliff targets; `cliff` picks the arm's swing and the gem form.
    eng::Sequence BuildEnergySequence(bool cliff);
    void Reveal();
    void ReleaseGem(bool cliff);
    void GripBox();
    void DropIntoHopper();
    void EndCollection();
    void CheerOnce();
    eng::GameObject* HitObject() const;

    float _standOffDistance = 0;
    float _armAngle = 0;
    eng::Transform* _rePoint = nullptr;
    bool _isStartMove = false;
    float _speed = 580;
    eng::Rigidbody2D* _bodyRig = nullptr;
    eng::Rigidbody2D* _hopperRig = nullptr;
    eng::WheelJoint2D* _leftWhell = nullptr;
    eng::WheelJoint2D* _rightWhell = nullptr;
    eng::JointMotor2D _jmL;
    eng::JointMotor2D _jmR;
    MessageData _messageData;
    MessageHandler _handler;
    eng::Transform* _armPoint = nullptr;
    eng::Transform* _sArmPoint = nullptr;
    eng::Transform* _bucketPoint = nullptr;
    eng::Transform* _bucketPointUp = nullptr;
    eng::Transform* _bucketPointDown = nullptr;
    eng::Vec2 _targetPos;
    bool _isHitRoadTarget = false;
    bool _isCollecting = false;
    eng::Sequence _collectFloorEnergySeq;
    eng::Sequence _collectCliffEnergySeq;
    eng::Sequence _collectBoxSeq;
    eng::RaycastHit2D hitTarget;
    /// The collider of `hitTarget`, held weakly: the target may be destroyed while a sequence still runs.
    eng::Handle<eng::Collider2D> _hitCollider;
    eng::Transform* _boxPoint = nullptr;
    std::array<eng::Vec3, 3> _boxCurveVec3{};
    eng::Transform* _carHopper = nullptr;
    eng::Transform* _boxCurve00 = nullptr;
    eng::Transform* _boxCurve01 = nullptr;
    eng::Vec3 _energyTargetWorldV3;
    eng::Vec2 _energyTargetScreenV2{0, 0};
    /// Set when "UICanvas" existed at start but its energy icon did not yet (the HUD opens later).
    bool _energyTargetPending = false;
    eng::Animator* _driverAor = nullptr;
    std::string _driverState;
    float _elastane = 1;
    bool _gameOver = false;
    bool _forbidLeftMove = false;
    float _smoothValue = 0;
    float _smoothVelocity = 0;
    eng::Sequence _bucketSeq;
    bool _ready = false; // every named part was found at start
};
