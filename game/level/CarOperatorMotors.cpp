// The wheels' motors and the driver's animation state, set alike by driving and by the road-target step.
#include "engine/anim/Animator.h"
#include "engine/physics/WheelJoint2D.h"
#include "game/level/CarOperator.h"

void CarOperator::SetMotorSpeeds(float speed) {
    _jmL.motorSpeed = speed;
    _jmR.motorSpeed = speed;
}

void CarOperator::ApplyMotors() {
    _leftWhell->SetMotor(_jmL);
    _rightWhell->SetMotor(_jmR);
}

void CarOperator::RefreshDriverState() {
    _driverState = _driverAor->GetCurrentStateName();
}
