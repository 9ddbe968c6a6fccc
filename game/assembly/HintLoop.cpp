/*
 * Loops a tween on the object's own transform while the component is enabled. Awake records the
 * authored position, scale and rotation, OnEnable builds the loop for the chosen mode from those
 * values, and OnDisable puts them back, so repeated showing never accumulates an offset.
 */
#include "game/assembly/HintLoop.h"

#include "engine/core/Fields.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

DG_REGISTER_COMPONENT(HintLoop);

void HintLoop::Awake() {
    _basePosition = transform()->localPosition();
    _baseScale = transform()->localScale();
    _baseEuler = transform()->localEulerAngles();
}

void HintLoop::OnEnable() {
    eng::Transform* t = transform();
    switch (LoopMode) {
    case Mode::Bob:
        // With a base height of 100 and the default Amount of 20, it swings between 100 and 120,
        // taking 0.6 seconds each way.
        _tween = eng::Tweens::LocalMoveY(t, _basePosition.y + Amount, Period)
                     .SetEase(eng::Ease::InOutSine)
                     .SetLoops(-1, eng::LoopType::Yoyo)
                     .SetUpdate(RealTime);
        break;
    case Mode::Pulse:
        _tween = eng::Tweens::Scale(t, _baseScale * Amount, Period)
                     .SetEase(eng::Ease::InOutSine)
                     .SetLoops(-1, eng::LoopType::Yoyo)
                     .SetUpdate(RealTime);
        break;
    case Mode::Spin:
        // A full turn ends in the orientation it began with, so the restart is not visible.
        _tween =
            eng::Tweens::LocalRotate(t, _baseEuler + eng::Vec3{0, 0, -360}, Period, eng::RotateMode::FullWay)
                .SetEase(eng::Ease::Linear)
                .SetLoops(-1, eng::LoopType::Restart)
                .SetUpdate(RealTime);
        break;
    }
}

void HintLoop::OnDisable() {
    // Stopped before the restore so that the tween cannot overwrite the restored values.
    _tween.Kill();
    eng::Transform* t = transform();
    t->SetLocalPosition(_basePosition);
    t->SetLocalScale(_baseScale);
    t->SetLocalEulerAngles(_baseEuler);
}

void HintLoop::Reflect(eng::Fields& f) {
    f.Enum("LoopMode", LoopMode, {"Bob", "Pulse", "Spin"});
    f.Field("Amount", Amount);
    f.Field("Period", Period);
    f.Field("RealTime", RealTime);
}
