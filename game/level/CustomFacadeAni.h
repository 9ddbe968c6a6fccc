#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

/// Makes the UI image on its own object blink without end: its alpha goes to 0 over 0.3 s and back over
/// 0.3 s, linearly.
class CustomFacadeAni : public eng::Component {
public:
    /// Starts the endless fade; an object without an image is a content error (logged, no blink).
    void Start() override;
    /// The blink, kept alive for its whole life.
    const eng::Tween& tween() const { return _tween; }

private:
    eng::Tween _tween;
};
