#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class AudioClip;
class Fields;
template <class T> class OperationTable;

/// Plays its assigned clip (Play, optionally looping) and any number of one-shots over it. What is heard
/// is volume x one-shot scale x master volume, and nothing while muted; volume and mute changes apply to
/// sounds already playing. Disabling or destroying the source stops its sounds.
class AudioSource : public Component {
public:
    using ClipPtr = std::shared_ptr<const AudioClip>;

    const ClipPtr& clip() const { return _clip; }
    /// Assigns the clip Play uses; a playing clip keeps playing until Play or Stop.
    void SetClip(ClipPtr clip) { _clip = std::move(clip); }
    bool loop() const { return _loop; }
    void SetLoop(bool loop);
    float volume() const { return _volume; }
    /// 0..1 (clamped).
    void SetVolume(float volume);
    bool mute() const { return _mute; }
    void SetMute(bool mute);
    bool playOnAwake() const { return _playOnAwake; }

    /// Plays the assigned clip from the start (replacing the one this source played before).
    void Play();
    /// Plays `clip` once over whatever plays, its loudness scaled by `volumeScale` (0..1).
    void PlayOneShot(const ClipPtr& clip, float volumeScale = 1);
    /// Pauses everything this source plays.
    void Pause();
    /// Resumes what Pause held.
    void UnPause();
    /// Stops the clip and the one-shots.
    void Stop();
    /// The assigned clip is playing (not paused, not finished).
    bool isPlaying() const;

    /// The volume heard for a sound of this source with the given one-shot scale.
    float EffectiveVolume(float scale = 1) const;
    /// Re-applies volumes to playing sounds (master volume changed). Engine-internal.
    void RefreshVolumes();

    /// Re-applies volumes on every source (master volume changed). Engine-internal.
    static void RefreshAll();

    AudioSource();
    ~AudioSource() override;
    void Reflect(Fields& f);
    void OnEnable() override;
    void OnDisable() override;
    static void Operations(OperationTable<AudioSource>& ops);

private:
    struct Voice {
        int id;
        float scale;
    };
    void DropFinished();

    ClipPtr _clip;
    bool _loop = false;
    float _volume = 1;
    bool _mute = false;
    bool _playOnAwake = false;
    bool _paused = false;
    int _mainVoice = -1;
    std::vector<Voice> _oneShots;
};

} // namespace eng
