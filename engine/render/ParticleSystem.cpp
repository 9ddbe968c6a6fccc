/*
 * Emits bursts of particles and moves them over time. Play seeds the generator and emits the first
 * burst itself; Update then hands the frame's time to Simulate, which moves and retires particles
 * and emits again when a looping cycle ends. Play, Stop and Simulate share the emitting flag, and
 * particles outlive it. Emit draws its random numbers in a fixed order from a state that Play
 * resets, so an equal seed and equal settings repeat a burst.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RendererRegistry.h"
#include "engine/render/Sprite.h"

namespace eng {

DG_REGISTER_COMPONENT(ParticleSystem);

ParticleSystem::ParticleSystem() {
    RendererRegistry::Add(this);
}

ParticleSystem::~ParticleSystem() {
    RendererRegistry::Remove(this);
}

void ParticleSystem::Play() {
    // A zero state would stay zero through every xorshift step, so seed 0 is replaced by 1 and
    // gives the same sequence as seed 1.
    _rng = randomSeed ? randomSeed : 1;
    _emitting = true;
    _cycleTime = 0;
    Emit();
}

void ParticleSystem::Stop() {
    _emitting = false;
}

void ParticleSystem::Clear() {
    _particles.clear();
}

float ParticleSystem::Random01() {
    // xorshift64*: the same sequence on every platform, unlike the standard distributions.
    _rng ^= _rng >> 12;
    _rng ^= _rng << 25;
    _rng ^= _rng >> 27;
    // The shift keeps the top 24 bits, which a float holds exactly, so the result is at least 0
    // and stays below 1.
    return static_cast<float>((_rng * 2685821657736338717ull) >> 40) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit() {
    const Vec2 origin = transform()->position().xy();
    const int count = std::max(0, emissionCount);
    _particles.reserve(_particles.size() + static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float angle = Random01() * 2 * kPi;
        const float speed = startSpeed * startSpeedMultiplier * (0.5f + 0.5f * Random01());
        Particle p;
        p.position = origin;
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
        p.lifetime = std::max(0.01f, startLifetime * (0.75f + 0.25f * Random01()));
        p.size = startSize * startSizeMultiplier;
        _particles.push_back(p);
    }
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    const Vec2 gravity{0, -9.81f * gravityModifier};
    for (auto& p : _particles) {
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     _particles.end());
    if (!_emitting) return;
    _cycleTime += dt;
    if (_cycleTime < duration) return;
    if (loop) {
        // Carries the overshoot into the next cycle: with duration 1, a clock of 1.15 goes on from
        // 0.15. A step spanning several cycles still emits one burst. The floor of 0.001 keeps a
        // zero duration from making fmod return NaN.
        _cycleTime = std::fmod(_cycleTime, std::max(duration, 1e-3f));
        Emit();
    } else {
        _emitting = false;
    }
}

void ParticleSystem::Reflect(Fields& f) {
    f.Field("duration", duration);
    f.Field("loop", loop);
    f.Field("startSize", startSize);
    f.Field("startSpeed", startSpeed);
    f.Field("startLifetime", startLifetime);
    f.Field("startColor", startColor);
    f.Field("emissionCount", emissionCount);
    f.Field("startSizeMultiplier", startSizeMultiplier);
    f.Field("startSpeedMultiplier", startSpeedMultiplier);
    f.Field("gravityModifier", gravityModifier);
    f.Field("playOnAwake", playOnAwake);
    f.Field("sortingOrder", sortingOrder);
    int seed = static_cast<int>(randomSeed);
    f.Field("randomSeed", seed);
    randomSeed = static_cast<uint32_t>(seed);
    std::string ref;
    f.Field("sprite", ref);
    // An empty reference leaves the current sprite in place, including one given through
    // SetSprite.
    if (!ref.empty()) _sprite = Sprites::Find(ref);
}

void ParticleSystem::Operations(OperationTable<ParticleSystem>& ops) {
    ops.Add("Play", &ParticleSystem::Play);
    ops.Add("Stop", &ParticleSystem::Stop);
    ops.Add("Clear", &ParticleSystem::Clear);
}

} // namespace eng
