/*
 * Stands in for a device by keeping a log of plays and a list of voices that age with the clock.
 * Update is the one place where voices advance and finished ones are dropped; Play, SetPaused,
 * IsPlaying and LiveVoices call it first so that they work on the present moment.
 */
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace eng {

int RecordingAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, const VoiceStart& start) {
    if (!clip) return -1;
    // Brings older voices up to now before the new one joins, or it would be credited with time
    // from before it started.
    Update();
    _plays.push_back({clip->name(), start.loudness, start.loop, start.volume, start.oneShot});
    Voice v{_nextId++, clip};
    v.volume = start.volume;
    v.loop = start.loop;
    _voices.push_back(std::move(v));
    return _voices.back().id;
}

const RecordingAudioBackend::Voice* RecordingAudioBackend::FindVoice(int id) const {
    for (auto& v : _voices)
        if (v.id == id) return &v;
    return nullptr;
}

RecordingAudioBackend::Voice* RecordingAudioBackend::FindVoice(int id) {
    for (auto& v : _voices)
        if (v.id == id) return &v;
    return nullptr;
}

void RecordingAudioBackend::Stop(int voice) {
    // Just marked here; the next Update removes it.
    if (Voice* v = FindVoice(voice)) v->playing = false;
}

void RecordingAudioBackend::SetPaused(int voice, bool paused) {
    // Time up to now is counted under the old state, so a pause neither loses time already played
    // nor gains time spent paused.
    Update();
    if (Voice* v = FindVoice(voice)) v->paused = paused;
}

void RecordingAudioBackend::SetVolume(int voice, float volume) {
    if (Voice* v = FindVoice(voice)) v->volume = volume;
}

void RecordingAudioBackend::SetLoop(int voice, bool loop) {
    if (Voice* v = FindVoice(voice)) v->loop = loop;
}

bool RecordingAudioBackend::IsPlaying(int voice) const {
    const_cast<RecordingAudioBackend*>(this)->Update();
    const Voice* v = FindVoice(voice);
    return v && v->playing && !v->paused;
}

float RecordingAudioBackend::VoiceVolume(int voice) const {
    const Voice* v = FindVoice(voice);
    return v ? v->volume : -1.0f;
}

std::vector<CarriedVoice> RecordingAudioBackend::LiveVoices() {
    Update();
    std::vector<CarriedVoice> live;
    for (const Voice& v : _voices)
        live.push_back({v.id, v.clip, VoiceStart{v.volume, v.loop, 1, false}, v.paused});
    return live;
}

void RecordingAudioBackend::Update() {
    // Sounds advance on the unscaled clock, as a device keeps playing when the game's time stands still.
    const double now = Time::unscaledTime();
    // The first update and a clock that went back count as no time passed.
    const double dt = _lastClock < 0 || now < _lastClock ? 0.0 : now - _lastClock;
    _lastClock = now;
    for (auto& v : _voices) {
        if (!v.playing || v.paused) continue;
        v.position += dt;
        if (!v.loop && v.position >= v.clip->length()) v.playing = false;
    }
    std::erase_if(_voices, [](const Voice& v) { return !v.playing; });
}

} // namespace eng
