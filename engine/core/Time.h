#pragma once
#include <cstdint>

namespace eng {

/// The engine's clocks. Scaled time follows the time scale (0 freezes it, the fixed steps and scaled
/// routines); unscaled and real time always run. Headless runs use a virtual clock.
class Time {
public:
    static float deltaTime() { return _deltaTime; }
    static float unscaledDeltaTime() { return _unscaledDeltaTime; }
    static double time() { return _time; }
    static double unscaledTime() { return _unscaledTime; }
    static double realtimeSinceStartup() { return _realtime; }
    static float timeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    static float fixedDeltaTime() { return _fixedDeltaTime; }
    static uint64_t frameCount() { return _frameCount; }
    /// True while the engine is inside a fixed step (FixedUpdate, physics, contacts).
    static bool inFixedTimeStep() { return _inFixedStep; }

    /// Advances the clocks by one frame of `realDelta` seconds. Called by the engine.
    static void BeginFrame(double realDelta);
    /// Resets every clock to zero (tests).
    static void Reset();

private:
    friend class Engine;
    static inline float _deltaTime = 0;
    static inline float _unscaledDeltaTime = 0;
    static inline double _time = 0;
    static inline double _unscaledTime = 0;
    static inline double _realtime = 0;
    static inline float _timeScale = 1;
    static inline float _fixedDeltaTime = 0.02f;
    static inline uint64_t _frameCount = 0;
    static inline bool _inFixedStep = false;
};

} // namespace eng
