#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

/// Plays voices on SDL2_mixer channels (the mixer must be open).
class MixerAudioBackend : public AudioBackend {
public:
    MixerAudioBackend();
    int Play(const std::shared_ptr<const AudioClip>& clip, const VoiceStart& start) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    void SetLoop(int voice, bool loop) override;
    bool IsPlaying(int voice) const override;
    void Update() override;
    const char* Name() const override { return "mixer"; }
    /// Starts a voice of another backend under its id (dropped when no channel is free).
    void Carry(const CarriedVoice& voice);

    struct Channel {
        int voice = -1; // the voice that owns the channel, -1 when free
        std::shared_ptr<const AudioClip> clip;
        bool paused = false;
    };

private:
    int Start(const std::shared_ptr<const AudioClip>& clip, const VoiceStart& start, int id);
    int ChannelOf(int voice) const;
    std::vector<Channel> _channels;
    int _nextId = 1;
};

} // namespace eng
