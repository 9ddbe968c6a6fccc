/*
 * Drives the vehicle from touch input and from bus messages. Start looks up the named parts,
 * measures the arm's reach, builds the bucket sequence and subscribes to the channel; _ready is
 * set last and gates the rest. Each frame Update either holds the motors at zero or runs target
 * collection, throttle and bucket in that order. Messages change the flags that Update reads, so
 * most of them take effect at its next run.
 */
#include "game/level/CarOperator.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/SwipeGesture.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"
#include "game/framework/MsgCenter.h"
#include "game/framework/SysConst.h"
#include "game/level/DriverHorn.h"
#include "game/level/EngineSound.h"
#include "game/level/SmoothDamp.h"
#include "game/util/TransformExtension.h"

DG_REGISTER_COMPONENT(CarOperator);

namespace {
constexpr float kThrottleSmoothTime = 1.0f;
constexpr float kLaunchElastane = 1.2f;
constexpr float kLaunchSideFactor = 0.7f;
constexpr float kLaunchSideDelay = 0.2f;
constexpr float kBucketOpenAngle = 22.0f;

/// The screen's middle column: the nearest whole number to width / 2, the even one on a tie.
int HalfWidth(int width) {
    // Integer division drops the half, so an odd width is rounded to the even neighbour: 5 gives 2
    // (from 2.5), 7 gives 4 (from 3.5).
    int half = width / 2;
    if (width % 2 != 0 && half % 2 != 0) ++half;
    return half;
}
} // namespace

void CarOperator::Reflect(eng::Fields& f) {
    f.Field("speed", _speed);
}

void CarOperator::Start() {
    eng::GameObject* root = gameObject();
    std::string missing;
    // Looks up a part by name and notes a missing one instead of stopping, so that a single error
    // can list everything the vehicle lacks.
    auto find = [&](const char* name) {
        eng::Transform* t = TransformExtension::FindRecursively(root, name);
        if (!t) missing += missing.empty() ? name : std::string(", ") + name;
        return t;
    };
    auto body = [](eng::Transform* t) -> eng::Rigidbody2D* {
        return t ? t->gameObject()->GetComponentInParent<eng::Rigidbody2D>(true) : nullptr;
    };
    auto joint = [](eng::Transform* t) -> eng::WheelJoint2D* {
        return t ? t->gameObject()->GetComponent<eng::WheelJoint2D>() : nullptr;
    };

    _boxCurve00 = find("BoxCurve00");
    _boxCurve01 = find("BoxCurve01");
    eng::Transform* driver = find("Driver");
    _driverAor = driver ? driver->gameObject()->GetComponent<eng::Animator>() : nullptr;
    _carHopper = find("CarHopper");
    // The hopper is part of the body's compound body when it has none of its own.
    _hopperRig = body(_carHopper);
    _bodyRig = body(find("CarBody"));
    _leftWhell = joint(find("LeftWheel"));
    _rightWhell = joint(find("RightWheel"));
    if (driver && !_driverAor) missing += missing.empty() ? "Driver's animator" : ", Driver's animator";
    if (!_bodyRig || !_hopperRig) missing += missing.empty() ? "physics bodies" : ", physics bodies";
    if (!_leftWhell || !_rightWhell) missing += missing.empty() ? "wheel joints" : ", wheel joints";
    // Working copies of the motor settings: the throttle changes motorSpeed in them and then calls
    // ApplyMotors.
    if (_leftWhell) _jmL = _leftWhell->motor();
    if (_rightWhell) _jmR = _rightWhell->motor();

    root->AddComponent<EngineSound>();
    root->AddComponent<DriverHorn>();
    _isStartMove = true;
    _isHitRoadTarget = false;
    _isCollecting = false;

    _armPoint = find("ArmPoint");
    _sArmPoint = find("SArmPoint");
    _bucketPoint = find("BucketPoint");
    _bucketPointUp = find("BucketPointUp");
    _bucketPointDown = find("BucketPointDown");
    _boxPoint = find("BoxPoint");
    _rePoint = find("RePoint");
    if (!missing.empty()) {
        eng::Log::Error("CarOperator: the vehicle \"" + root->name() + "\" lacks " + missing +
                        "; it cannot be driven");
        // Leaves _ready false and the bus listener unregistered, so Update, AddHVForce and
        // RecoverHVState return at once.
        return;
    }
    // The arm must be in its zero pose before the distance below is measured, because RePoint may
    // move with it.
    for (eng::Transform* t : {_armPoint, _sArmPoint, _bucketPoint, _bucketPointUp, _bucketPointDown})
        t->SetLocalEulerAngles({0, 0, 0});

    // CollectRoadTarget later drives until the arm is this far from the target, so the value has
    // to be taken after the pose is reset.
    _standOffDistance = eng::Vec2::Distance(_armPoint->position().xy(), _rePoint->position().xy());

    // Swipes over the HUD still work the bucket.
    eng::SwipeGesture::SetCountOverUi(true);
    BuildBucketSeq();

    // The handler is kept in a field because OnDestroy needs the same one to unsubscribe.
    _handler = MessageHandler([this](const MessageData& data) { OnMessage(data); });
    MsgCenter::AddMsgListener(SysConst::MVC_CarOperator, _handler);

    FindEnergyTarget();
    _ready = true;
}

void CarOperator::OnDestroy() {
    // The handler is still empty when Start gave up on missing parts; there is then nothing to
    // remove.
    if (_handler) MsgCenter::RemoveMsgListener(SysConst::MVC_CarOperator, _handler);
    _bucketSeq.Kill();
}

void CarOperator::BuildBucketSeq() {
    // One run lasts 0.9 s: both halves open together for 0.4 s, then close together for 0.5 s. It
    // is built paused and without auto-kill, so BucketStep can restart the same sequence for each
    // swipe.
    _bucketSeq = eng::Sequence::Create()
                     .Append(eng::Tweens::LocalRotate(_bucketPointUp, {0, 0, kBucketOpenAngle}, 0.4f))
                     .Join(eng::Tweens::LocalRotate(_bucketPointDown, {0, 0, -kBucketOpenAngle}, 0.4f))
                     .Append(eng::Tweens::LocalRotate(_bucketPointUp, {0, 0, 0}, 0.5f))
                     .Join(eng::Tweens::LocalRotate(_bucketPointDown, {0, 0, 0}, 0.5f))
                     .SetAutoKill(false)
                     .SetLink(this)
                     .Pause();
}

void CarOperator::Update() {
    if (!_ready || _gameOver) return;
    if (!_isStartMove) {
        // Zero is applied on every held frame, so a held vehicle's wheels are not driven by an
        // earlier throttle value.
        SetMotorSpeeds(0);
        ApplyMotors();
        return;
    }
    // This must come before the throttle: a press that selects a target sets _isHitRoadTarget, and
    // ThrottleStep then leaves the motors alone in the same frame.
    CollectRoadTarget();
    ThrottleStep();
    if (const eng::SwipeInfo* swipe = eng::SwipeGesture::Current(); swipe && swipe->inProgress())
        BucketStep();
}

void CarOperator::ThrottleStep() {
    // While a target is selected, the approach code owns the motor speeds.
    if (_isHitRoadTarget) return;
    float dt = eng::Time::deltaTime();
    if (eng::Input::GetMouseButton(0)) {
        const char* animation;
        if (eng::Input::mousePosition().x < static_cast<float>(HalfWidth(eng::Platform::ScreenWidth()))) {
            float next = SmoothDamp(_smoothValue, -1.0f, _smoothVelocity, kThrottleSmoothTime, dt);
            // With left driving forbidden the smoothing step still runs and updates the rate, but
            // the throttle is forced to 0, so the wheels get no reverse speed.
            _smoothValue = _forbidLeftMove ? 0.0f : next;
            animation = "BackCar";
        } else {
            _smoothValue = SmoothDamp(_smoothValue, 1.0f, _smoothVelocity, kThrottleSmoothTime, dt);
            animation = "DriverCar";
        }
        RefreshDriverState();
        // The trigger is set only when the driver is not already in that state; setting it every
        // frame would keep asking for the same animation.
        if (_driverState != animation) _driverAor->SetTrigger(animation);
        SetMotorSpeeds(_smoothValue * _speed);
    } else {
        // The throttle's value doubles as the rate state here, which makes it die away within a fraction
        // of a second; the two wheels take one step each.
        _jmL.motorSpeed = _speed * SmoothDamp(_smoothValue, 0.0f, _smoothValue, kThrottleSmoothTime, dt);
        _jmR.motorSpeed = _speed * SmoothDamp(_smoothValue, 0.0f, _smoothValue, kThrottleSmoothTime, dt);
        _driverAor->SetTrigger("Standby");
    }
    ApplyMotors();
}

void CarOperator::BucketStep() {
    if (_isCollecting) return;
    // Current() is not checked for null here: Update calls this only after it has found a swipe in
    // progress.
    eng::SwipeDirection direction = eng::SwipeGesture::Current()->direction;
    if (direction != eng::SwipeDirection::Up && direction != eng::SwipeDirection::Down) return;
    // A swipe stays in progress over several frames; without this check each of them would restart
    // the bucket from the beginning.
    if (_bucketSeq.IsPlaying()) return;
    _bucketSeq.Restart();
}

void CarOperator::OnMessage(const MessageData& data) {
    const std::string& key = data.Key;
    // A value of the wrong type is logged and dropped, leaving the state as it was.
    auto wrongType = [&key](const char* expected) {
        eng::Log::Error("CarOperator: message " + key + " needs a " + expected + " value; ignored");
    };
    if (key == SysConst::MVC_CarOperator_AddHVForce) {
        if (const eng::Vec2* v = data.ValuesAs<eng::Vec2>())
            AddHVForce(*v);
        else
            wrongType("Vec2");
    } else if (key == SysConst::MVC_CarOperator_RecoverHVState) {
        RecoverHVState();
    } else if (key == SysConst::MVC_CarOperator_DirverState) {
        if (const bool* b = data.ValuesAs<bool>())
            _isStartMove = *b;
        else
            wrongType("bool");
    } else if (key == SysConst::MVC_CarOperator_NoLeftRow) {
        _forbidLeftMove = true;
    } else if (key == SysConst::MVC_CarOperator_YesLeftRow) {
        _forbidLeftMove = false;
    } else if (key == SysConst::MVC_CarOperator_StopCollectState) {
        // Clearing both flags returns the motors to the throttle and allows a new target to be
        // selected. A running sequence is not stopped here.
        _isHitRoadTarget = false;
        _isCollecting = false;
    } else if (key == SysConst::MVC_CarOperator_GameOver) {
        _gameOver = true;
    }
    // MVC_CarOperator_CollectRoadEnergy and unknown keys change nothing.
}

void CarOperator::AddHVForce(eng::Vec2 value) {
    if (!_ready) return;
    // Set before the coroutine starts, so that Update keeps the motors at zero during the launch
    // instead of letting the throttle work against it.
    _isStartMove = false;
    _elastane = kLaunchElastane;
    SetMotorSpeeds(0);
    ApplyMotors();
    StartCoroutine(LaunchRoutine(value));
}

eng::Routine CarOperator::LaunchRoutine(eng::Vec2 value) {
    // For a value of (10, 5) the body first rises at 6, and 0.2 s later moves sideways at 7. Each
    // step sets the whole velocity, so the second one also resets the vertical speed to 0.
    _bodyRig->SetVelocity({0, value.y * _elastane});
    _bodyRig->SetFreezeRotation(true);
    _hopperRig->SetFreezeRotation(true);
    co_await eng::WaitForSeconds{kLaunchSideDelay};
    _bodyRig->SetVelocity({value.x * kLaunchSideFactor, 0});
}

void CarOperator::RecoverHVState() {
    if (!_ready) return;
    _bodyRig->SetFreezeRotation(false);
    _hopperRig->SetFreezeRotation(false);
}
