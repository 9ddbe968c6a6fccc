#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip;

/// How a voice starts: `volume` is the effective 0..1 volume heard; `loudness` the one-shot scale in it.
struct VoiceStart {
    float volume = 1;
    bool loop = false;
    float loudness = 1;
    bool oneShot = false;
};

/// A voice still sounding when the mixer takes over from the recording backend: it goes on there under
/// the same id (from its beginning), so the sources that started it keep their hold on it.
struct CarriedVoice {
    int id = -1;
    std::shared_ptr<const AudioClip> clip;
    VoiceStart start; // its volume and looping now
    bool paused = false;
};

/// Where sounds go: the mixer (a device), or the recording backend (headless runs, tests, no device).
/// Voices are ids handed out by Play; an id of a finished voice is simply not playing any more.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// Starts a voice. Returns its id, or -1 when it cannot play.
    virtual int Play(const std::shared_ptr<const AudioClip>& clip, const VoiceStart& start) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetLoop(int voice, bool loop) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    /// Once per frame: finished voices are released.
    virtual void Update() {}
    virtual const char* Name() const = 0;
};

/// One recorded play.
struct AudioPlayRecord {
    std::string clip;
    float loudness = 1; // the one-shot scale (1 for Play)
    bool loop = false;
    float volume = 1; // effective volume when it started
    bool oneShot = false;
};

/// Records every play; voices "play" for their clip's length on the unscaled game clock.
class RecordingAudioBackend : public AudioBackend {
public:
    int Play(const std::shared_ptr<const AudioClip>& clip, const VoiceStart& start) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    void SetLoop(int voice, bool loop) override;
    bool IsPlaying(int voice) const override;
    void Update() override;
    const char* Name() const override { return "recording"; }

    /// Every play since the last Clear, in order.
    std::vector<AudioPlayRecord>& plays() { return _plays; }
    /// The current volume of a voice (-1 when unknown).
    float VoiceVolume(int voice) const;
    /// The voices still sounding (or paused), oldest first.
    std::vector<CarriedVoice> LiveVoices();
    void Clear() { _plays.clear(); }

private:
    struct Voice {
        int id;
        std::shared_ptr<const AudioClip> clip;
        double position = 0; // seconds played
        float volume = 1;
        bool loop = false;
        bool paused = false;
        bool playing = true;
    };
    const Voice* FindVoice(int id) const;
    Voice* FindVoice(int id);
    std::vector<Voice> _voices;
    std::vector<AudioPlayRecord> _plays;
    int _nextId = 1;
    double _lastClock = -1;
};

/// The backend in use. Before the audio system starts (tests) it is a recording backend.
class Audio {
public:
    static AudioBackend& Backend();
    /// The recording backend when it is the one in use, else nullptr.
    static RecordingAudioBackend* Recording();
    /// Replaces the backend (the audio system at start; tests). Playing voices are forgotten.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    /// Tries to open the device with SDL2_mixer; on failure logs one line and records instead. Voices the
    /// recording backend still plays go on in the mixer under their ids: sounds asked for before the
    /// device opened are heard. Returns true when the mixer is in use.
    static bool OpenDevice();
    /// Closes the mixer (if open) and falls back to recording.
    static void CloseDevice();
    static bool MixerOpen();
};

} // namespace eng
