#pragma once
#include <array>

#include "engine/core/Component.h"

namespace eng {
class AudioSource;
class Rigidbody2D;
} // namespace eng

/// The vehicle's engine, heard while it is in a level: three looping recordings of the engine at idle, at
/// a trot and flat out, cross-faded by the body's speed and louder the faster it goes. It follows the
/// player's sound settings (the music's volume and mute) and falls silent while game time stands still.
/// The controller adds it to the vehicle when it starts.
class EngineSound : public eng::Component {
public:
    /// Clip names, from idle to top speed.
    static constexpr std::array<const char*, 3> kClips{"Car_EngineIdle", "Car_EngineLow", "Car_EngineHigh"};
    /// Speed (m/s) at which only the top-speed recording plays.
    static constexpr float kTopSpeed = 5;

    /// How much of each recording plays at `share` (0 idle .. 1 top speed), and the overall loudness.
    static std::array<float, 3> Mix(float share);
    static float Loudness(float share);

    /// The smoothed speed share the sound follows (0..1).
    float share() const { return _share; }
    eng::AudioSource* Layer(size_t i) const { return _layers[i]; }

    void Start() override;
    void Update() override;

private:
    void Apply(bool force);

    eng::Rigidbody2D* _body = nullptr;
    std::array<eng::AudioSource*, 3> _layers{};
    std::array<float, 3> _applied{-1, -1, -1};
    float _share = 0;
    bool _paused = false;
};
