/*
 * Turns the body's speed into the volumes of three looping sources. Start creates the sources on a
 * child object; Update smooths the speed into `_share`, and Apply combines that with the music's
 * volume and mute. Slots in `_layers` match the clip order and the result of Mix, and a slot stays
 * null when its clip is missing.
 */
#include "game/level/EngineSound.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/framework/AudioManager.h"
#include "game/util/TransformExtension.h"

DG_REGISTER_COMPONENT(EngineSound);

std::array<float, 3> EngineSound::Mix(float share) {
    const float s = std::clamp(share, 0.0f, 1.0f);
    // The weights are overlapping ramps that sum to 1: share 0.25 gives 0.5, 0.5, 0; share 0.5
    // gives 0, 1, 0; share 0.75 gives 0, 0.5, 0.5.
    return {std::max(0.0f, 1 - 2 * s), 1 - std::fabs(2 * s - 1), std::max(0.0f, 2 * s - 1)};
}

float EngineSound::Loudness(float share) {
    // Under the music at idle, up front at full speed.
    return 0.3f + 0.5f * std::clamp(share, 0.0f, 1.0f);
}

void EngineSound::Start() {
    eng::Transform* bodyObject = TransformExtension::FindRecursively(transform(), "CarBody");
    _body = bodyObject ? bodyObject->gameObject()->GetComponent<eng::Rigidbody2D>() : nullptr;
    eng::GameObject* voice = eng::GameObject::Create("EngineSound", transform());
    AudioManager* player = AudioManager::Instance();
    for (size_t i = 0; i < kClips.size(); ++i) {
        auto clip = player->GetAudio(kClips[i]);
        if (!clip) continue; // logged by the player; the others still play
        auto* source = voice->AddComponent<eng::AudioSource>();
        source->SetClip(clip);
        source->SetLoop(true);
        _layers[i] = source;
    }
    // Forced before Play, so each layer starts at its mixed volume.
    Apply(true);
    for (eng::AudioSource* source : _layers)
        if (source) source->Play();
}

void EngineSound::Update() {
    const bool paused = eng::Time::timeScale() <= 0;
    // Acts only on a change, so the sources are paused or resumed once per transition.
    if (paused != _paused) {
        _paused = paused;
        for (eng::AudioSource* source : _layers)
            if (source) paused ? source->Pause() : source->UnPause();
    }
    // Sound settings changed during a pause are therefore picked up on the first running frame.
    if (paused) return;
    const float speed = _body ? _body->velocity().Length() : 0;
    // Capped at 1, so 10 m/s counts as top speed. At dt 0.02 the share then covers 12% of the
    // remaining gap per frame, and the cap on that factor keeps a long frame from overshooting.
    const float target = std::min(speed / kTopSpeed, 1.0f);
    // Revs follow the speed with a little lag, as an engine does.
    _share += (target - _share) * std::min(1.0f, eng::Time::deltaTime() * 6);
    Apply(false);
}

void EngineSound::Apply(bool force) {
    const eng::AudioSource* music = AudioManager::Instance()->Source();
    // Without a music source the engine plays at full scale and unmuted.
    const float volume = music ? music->volume() : 1;
    const bool mute = music && music->mute();
    const std::array<float, 3> mix = Mix(_share);
    const float loud = Loudness(_share) * volume;
    for (size_t i = 0; i < _layers.size(); ++i) {
        eng::AudioSource* source = _layers[i];
        if (!source) continue;
        if (source->mute() != mute) source->SetMute(mute);
        const float v = mix[i] * loud;
        // Small steps are skipped (a settled body still trembles), but silence is always reached.
        if (force || std::fabs(v - _applied[i]) > 0.005f || (v == 0 && _applied[i] != 0)) {
            source->SetVolume(v);
            // Stores only what was really set, so skipped small steps add up until they pass
            // 0.005.
            _applied[i] = v;
        }
    }
}
