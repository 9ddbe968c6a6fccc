#include "engine/audio/MixerAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerLibrary.h"

namespace eng {

namespace {
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * MIX_MAX_VOLUME));
}

// The further layers of a layered clip, mixed into its first layer's channel as it plays (on the audio
// thread): sample-exact with it, each wrapping at its own length, paused and faded with the channel.
struct LayerMix {
    struct Part {
        const Mix_Chunk* chunk;
        int gain; // of 256
        Uint32 at = 0;
    };
    std::vector<Part> parts;
};

void MixLayers(int /*channel*/, void* stream, int len, void* udata) {
    auto* mix = static_cast<LayerMix*>(udata);
    auto* out = static_cast<Sint16*>(stream); // the device format: 16-bit samples
    const Uint32 samples = static_cast<Uint32>(len) / 2;
    for (LayerMix::Part& p : mix->parts) {
        const auto* in = reinterpret_cast<const Sint16*>(p.chunk->abuf);
        const Uint32 count = p.chunk->alen / 2;
        if (count == 0) continue;
        Uint32 at = p.at;
        for (Uint32 i = 0; i < samples; ++i) {
            const int v = out[i] + ((in[at] * p.gain) >> 8);
            out[i] = static_cast<Sint16>(v > 32767 ? 32767 : v < -32768 ? -32768 : v);
            if (++at == count) at = 0;
        }
        p.at = at;
    }
}

void LayersDone(int /*channel*/, void* udata) {
    delete static_cast<LayerMix*>(udata);
}

int FreeChannel(const std::vector<MixerAudioBackend::Channel>& channels) {
    for (size_t i = 0; i < channels.size(); ++i)
        if (channels[i].voice < 0 && !Mixer()->Playing(static_cast<int>(i))) return static_cast<int>(i);
    return -1;
}
} // namespace

MixerAudioBackend::MixerAudioBackend() {
    _channels.resize(static_cast<size_t>(Mixer()->AllocateChannels(32)));
}

int MixerAudioBackend::ChannelOf(int voice) const {
    if (voice < 0) return -1;
    for (size_t i = 0; i < _channels.size(); ++i)
        if (_channels[i].voice == voice) return static_cast<int>(i);
    return -1;
}

int MixerAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, const VoiceStart& start) {
    const int id = Start(clip, start, _nextId);
    if (id >= 0) ++_nextId;
    return id;
}

void MixerAudioBackend::Carry(const CarriedVoice& voice) {
    if (Start(voice.clip, voice.start, voice.id) < 0) return;
    _nextId = std::max(_nextId, voice.id + 1);
    if (voice.paused) SetPaused(voice.id, true);
}

int MixerAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip, const VoiceStart& start, int id) {
    Mix_Chunk* chunk = clip ? clip->Chunk() : nullptr;
    if (!chunk) return -1;
    Update();
    int ch = -1;
    Uint16 format = 0;
    Mixer()->QuerySpec(nullptr, &format, nullptr);
    // The layers are summed as 16-bit samples; on a device of another format only the first one plays.
    if (clip->layers().size() > 1 && format == AUDIO_S16SYS) {
        ch = FreeChannel(_channels);
        if (ch < 0) return -1; // every channel busy: the sound is dropped
        auto* mix = new LayerMix;
        for (size_t i = 1; i < clip->layers().size(); ++i) {
            const AudioClip::Layer& layer = clip->layers()[i];
            if (Mix_Chunk* c = layer.clip->Chunk())
                mix->parts.push_back({c, static_cast<int>(std::lround(layer.gain * 256))});
        }
        // Registered before the channel starts, so the layers begin on the same sample as the first.
        if (!Mixer()->RegisterEffect(ch, MixLayers, LayersDone, mix)) {
            delete mix;
            ch = -1;
        } else if (Mixer()->PlayChannel(ch, chunk, start.loop ? -1 : 0) < 0) {
            Mixer()->UnregisterAllEffects(ch);
            ch = -1;
        }
    } else {
        ch = Mixer()->PlayChannel(-1, chunk, start.loop ? -1 : 0);
    }
    if (ch < 0 || ch >= static_cast<int>(_channels.size()))
        return -1; // every channel busy: the sound is dropped
    Mixer()->Volume(ch, MixVolume(start.volume));
    _channels[static_cast<size_t>(ch)] = {id, clip, false};
    return _channels[static_cast<size_t>(ch)].voice;
}

void MixerAudioBackend::Stop(int voice) {
    if (int ch = ChannelOf(voice); ch >= 0) {
        Mixer()->HaltChannel(ch);
        _channels[static_cast<size_t>(ch)] = {};
    }
}

void MixerAudioBackend::SetPaused(int voice, bool paused) {
    if (int ch = ChannelOf(voice); ch >= 0) {
        if (paused)
            Mixer()->Pause(ch);
        else
            Mixer()->Resume(ch);
        _channels[static_cast<size_t>(ch)].paused = paused;
    }
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
    if (int ch = ChannelOf(voice); ch >= 0) Mixer()->Volume(ch, MixVolume(volume));
}

void MixerAudioBackend::SetLoop(int /*voice*/, bool /*loop*/) {
    // SDL2_mixer fixes the loop count when a channel starts; the new setting takes effect at the next Play.
}

bool MixerAudioBackend::IsPlaying(int voice) const {
    int ch = ChannelOf(voice);
    return ch >= 0 && Mixer()->Playing(ch) && !_channels[static_cast<size_t>(ch)].paused;
}

void MixerAudioBackend::Update() {
    for (size_t i = 0; i < _channels.size(); ++i)
        if (_channels[i].voice >= 0 && !_channels[i].paused && !Mixer()->Playing(static_cast<int>(i)))
            _channels[i] = {};
}

} // namespace eng
