#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {
class Fields;
}

/// The looping animation of a hint picture (a bobbing hand, a pulsing wheel outline, a spinning loading
/// wheel): plays while its object is shown and puts the object back as authored when hidden.
class HintLoop : public eng::Component {
public:
    enum class Mode {
        Bob,   ///< up and down by `Amount` canvas pixels
        Pulse, ///< scales between 1 and `Amount`
        Spin,  ///< turns clockwise a full circle each period
    };
    Mode LoopMode = Mode::Bob;
    float Amount = 20;
    /// Seconds of one way (Bob, Pulse) or of one turn (Spin).
    float Period = 0.6f;
    /// Plays on real time, also while the game's time stands still (a loading screen over a paused level).
    bool RealTime = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Reflect(eng::Fields& f);

private:
    eng::TweenHandle _tween;
    eng::Vec3 _basePosition;
    eng::Vec3 _baseScale{1, 1, 1};
    eng::Vec3 _baseEuler;
};
