#pragma once

/// One step of critically damped smoothing toward `target`, with no speed limit: the value the throttle of
/// the vehicle moves by. `velocity` is the rate state carried from step to step (updated in place);
/// `smoothTime` is the time to roughly reach the target (never taken below 0.0001 s); `deltaTime` is the
/// step's length in seconds. Returns the new value; a step that would pass the target lands on it and
/// zeroes the rate state.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
