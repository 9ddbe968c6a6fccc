/*
 * Connects a component's sound settings to voices of the current audio backend. Play keeps one
 * main voice id and PlayOneShot adds ids to a list; the other methods act on the backend through
 * these ids. Each volume sent passes through EffectiveVolume, and a list of all live sources lets
 * a change of master volume reach them through RefreshAll.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Fields.h"
#include "engine/core/RegisterComponent.h"

namespace eng {

DG_REGISTER_COMPONENT(AudioSource);

namespace {
// Non-owning pointers: the constructor adds a source and the destructor removes it, so none
// dangles.
std::vector<AudioSource*>& Sources() {
    static std::vector<AudioSource*> sources;
    return sources;
}
} // namespace

AudioSource::AudioSource() {
    Sources().push_back(this);
}

AudioSource::~AudioSource() {
    // Voices belong to the backend, so without this a looping one would play on with nobody
    // holding its id.
    Stop();
    auto& all = Sources();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void AudioSource::RefreshAll() {
    for (AudioSource* s : Sources())
        s->RefreshVolumes();
}

float AudioSource::EffectiveVolume(float scale) const {
    // Volume 0.5, scale 0.5 and master 0.8 give 0.2.
    return _mute ? 0.0f : _volume * scale * AudioListener::volume();
}

void AudioSource::RefreshVolumes() {
    AudioBackend& b = Audio::Backend();
    if (_mainVoice >= 0) b.SetVolume(_mainVoice, EffectiveVolume());
    for (const Voice& v : _oneShots)
        b.SetVolume(v.id, EffectiveVolume(v.scale));
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    if (_mainVoice >= 0) Audio::Backend().SetLoop(_mainVoice, loop);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    RefreshVolumes();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    RefreshVolumes();
}

void AudioSource::DropFinished() {
    AudioBackend& b = Audio::Backend();
    // A paused voice also reports that it is not playing, so nothing is dropped during a pause;
    // otherwise UnPause would have lost the ids it must resume.
    std::erase_if(_oneShots, [&](const Voice& v) { return !b.IsPlaying(v.id) && !_paused; });
}

void AudioSource::Play() {
    AudioBackend& b = Audio::Backend();
    // Stopped before the clip is checked, so Play with no clip assigned still ends the previous
    // sound.
    if (_mainVoice >= 0) b.Stop(_mainVoice);
    _mainVoice = -1;
    _paused = false;
    if (!_clip) return;
    _mainVoice = b.Play(_clip, VoiceStart{EffectiveVolume(), _loop, 1, false});
}

void AudioSource::PlayOneShot(const ClipPtr& clip, float volumeScale) {
    if (!clip) return;
    // Prunes here because one-shots end by themselves and would otherwise pile up in the list
    // until Stop.
    DropFinished();
    const float scale = std::clamp(volumeScale, 0.0f, 1.0f);
    // The scale goes in twice: multiplied into the volume heard, and alone as the loudness a
    // recording keeps.
    int id = Audio::Backend().Play(clip, VoiceStart{EffectiveVolume(scale), false, scale, true});
    if (id >= 0) _oneShots.push_back({id, scale});
}

void AudioSource::Pause() {
    AudioBackend& b = Audio::Backend();
    _paused = true;
    if (_mainVoice >= 0) b.SetPaused(_mainVoice, true);
    for (const Voice& v : _oneShots)
        b.SetPaused(v.id, true);
}

void AudioSource::UnPause() {
    AudioBackend& b = Audio::Backend();
    _paused = false;
    if (_mainVoice >= 0) b.SetPaused(_mainVoice, false);
    for (const Voice& v : _oneShots)
        b.SetPaused(v.id, false);
}

void AudioSource::Stop() {
    AudioBackend& b = Audio::Backend();
    if (_mainVoice >= 0) b.Stop(_mainVoice);
    for (const Voice& v : _oneShots)
        b.Stop(v.id);
    _mainVoice = -1;
    _oneShots.clear();
    _paused = false;
}

bool AudioSource::isPlaying() const {
    // One-shots do not count, and a main voice id may be kept after its sound has ended, so the
    // backend is asked.
    return _mainVoice >= 0 && Audio::Backend().IsPlaying(_mainVoice);
}

void AudioSource::Reflect(Fields& f) {
    std::string ref;
    f.Field("clip", ref);
    // An empty reference leaves the assigned clip alone; one that cannot be loaded clears it.
    if (!ref.empty()) _clip = AudioClip::Load(ref);
    f.Field("loop", _loop);
    f.Field("volume", _volume);
    // The field is bound to the member directly, past the clamp in SetVolume, so the range is
    // restored here.
    _volume = std::clamp(_volume, 0.0f, 1.0f);
    f.Field("mute", _mute);
    f.Field("playOnAwake", _playOnAwake);
}

void AudioSource::OnEnable() {
    if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Operations(OperationTable<AudioSource>& ops) {
    ops.Add("Play", &AudioSource::Play);
    ops.Add("Pause", &AudioSource::Pause);
    ops.Add("UnPause", &AudioSource::UnPause);
    ops.Add("Stop", &AudioSource::Stop);
    ops.Add("SetMute", &AudioSource::SetMute);
    ops.Add("SetVolume", &AudioSource::SetVolume);
}

} // namespace eng
