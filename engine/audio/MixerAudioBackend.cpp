#include "engine/audio/MixerAudioBackend.h"

#include <SDL_mixer.h>

#include <cmath>

#include "engine/audio/AudioClip.h"

namespace eng {

namespace {
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

MixerAudioBackend::MixerAudioBackend() {
    _channels.resize(static_cast<size_t>(Mix_AllocateChannels(32)));
}

int MixerAudioBackend::ChannelOf(int voice) const {
    if (voice < 0) return -1;
    for (size_t i = 0; i < _channels.size(); ++i)
        if (_channels[i].voice == voice) return static_cast<int>(i);
    return -1;
}

int MixerAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, const VoiceStart& start) {
    Mix_Chunk* chunk = clip ? clip->Chunk() : nullptr;
    if (!chunk) return -1;
    Update();
    int ch = Mix_PlayChannel(-1, chunk, start.loop ? -1 : 0);
    if (ch < 0 || ch >= static_cast<int>(_channels.size()))
        return -1; // every channel busy: the sound is dropped
    Mix_Volume(ch, MixVolume(start.volume));
    _channels[static_cast<size_t>(ch)] = {_nextId++, clip, false};
    return _channels[static_cast<size_t>(ch)].voice;
}

void MixerAudioBackend::Stop(int voice) {
    if (int ch = ChannelOf(voice); ch >= 0) {
        Mix_HaltChannel(ch);
        _channels[static_cast<size_t>(ch)] = {};
    }
}

void MixerAudioBackend::SetPaused(int voice, bool paused) {
    if (int ch = ChannelOf(voice); ch >= 0) {
        if (paused)
            Mix_Pause(ch);
        else
            Mix_Resume(ch);
        _channels[static_cast<size_t>(ch)].paused = paused;
    }
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

void MixerAudioBackend::SetLoop(int /*voice*/, bool /*loop*/) {
    // SDL2_mixer fixes the loop count when a channel starts; the new setting takes effect at the next Play.
}

bool MixerAudioBackend::IsPlaying(int voice) const {
    int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch) && !_channels[static_cast<size_t>(ch)].paused;
}

void MixerAudioBackend::Update() {
    for (size_t i = 0; i < _channels.size(); ++i)
        if (_channels[i].voice >= 0 && !_channels[i].paused && !Mix_Playing(static_cast<int>(i)))
            _channels[i] = {};
}

} // namespace eng
