#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Fields;
struct Sprite;
template <class T> class OperationTable;

/// A burst of coloured quads (or sprites) flying out of the object's position in random directions,
/// pulled down by gravity and fading out over their lifetime. Each cycle of `duration` seconds emits
/// `emissionCount` particles at its start; with `loop` cycles repeat until Stop. Positions are in world
/// units, simulated on game time; the random sequence restarts at every Play so runs repeat exactly.
class ParticleSystem : public Component {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    float duration = 1;
    bool loop = false;
    float startSize = 0.1f;  // world units
    float startSpeed = 2;    // world units per second
    float startLifetime = 1; // seconds
    Color startColor = Color::White();
    int emissionCount = 10; // particles per cycle
    float startSizeMultiplier = 1;
    float startSpeedMultiplier = 1;
    float gravityModifier = 1; // times 9.81 units/s^2 downwards
    bool playOnAwake = true;
    int sortingOrder = 0;
    uint32_t randomSeed = 1;

    /// Starts emitting from the beginning of a cycle (particles already flying keep flying).
    void Play();
    /// Stops emitting; flying particles live out their lifetime.
    void Stop();
    /// Removes every flying particle.
    void Clear();
    /// Emitting, or particles still alive.
    bool isPlaying() const { return _emitting || !_particles.empty(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    /// Optional picture of each particle (nullptr draws plain quads).
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }

    struct Particle {
        Vec2 position, velocity;
        float age = 0, lifetime = 1, size = 0.1f;
    };
    const std::vector<Particle>& particles() const { return _particles; }
    const Sprite* sprite() const { return _sprite; }

    void Reflect(Fields& f);
    void OnEnable() override;
    void Update() override;
    /// Advances the simulation by `dt` seconds (Update uses the frame's game time).
    void Simulate(float dt);
    static void Operations(OperationTable<ParticleSystem>& ops);

private:
    void Emit();
    float Random01();

    std::vector<Particle> _particles;
    const Sprite* _sprite = nullptr;
    bool _emitting = false;
    float _cycleTime = 0;
    uint64_t _rng = 1;
};

} // namespace eng
