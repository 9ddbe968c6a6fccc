#include "engine/core/Time.h"

namespace eng {

void Time::BeginFrame(double realDelta) {
    // Long stalls (a debugger, a slow load) are clamped as engines do, so physics does not explode.
    double dt = realDelta > 0.1 ? 0.1 : realDelta;
    _realtime += realDelta;
    _unscaledDeltaTime = static_cast<float>(dt);
    _unscaledTime += dt;
    _deltaTime = static_cast<float>(dt * _timeScale);
    _time += _deltaTime;
    _frameCount++;
}

void Time::Reset() {
    _deltaTime = _unscaledDeltaTime = 0;
    _time = _unscaledTime = _realtime = 0;
    _timeScale = 1;
    _frameCount = 0;
    _inFixedStep = false;
}

} // namespace eng
