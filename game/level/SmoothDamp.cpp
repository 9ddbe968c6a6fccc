/*
 * Eases a value toward a target, using a rational approximation of exp(-x) for the decay.
 */
#include "game/level/SmoothDamp.h"

#include <algorithm>

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    float newVelocity = (velocity - omega * temp) * e;
    float result = target + (change + temp) * e;
    // From 0 toward 1 at rest, with smoothTime 1 and deltaTime 0.1, the result is about 0.017 and
    // stands; a result past the target, from either side, is pulled back to it.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        newVelocity = 0.0f;
    }
    velocity = newVelocity;
    return result;
}
