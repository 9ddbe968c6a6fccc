#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "game/framework/ComponentSingleton.h"

namespace eng {
class AudioClip;
class AudioSource;
} // namespace eng

/// Plays the game's sounds by name through one audio source: one music clip at a time (the source's
/// assigned clip, usually looping) and any number of one-shot effects over it. Mute, volume and looping
/// apply to both, and are handed to the menu data store, which keeps and saves them.
class AudioManager : public ComponentSingleton<AudioManager> {
public:
    using Clip = std::shared_ptr<const eng::AudioClip>;

    /// Creation step: empty cache; the audio source on this object (one is added when there is none);
    /// volume 0.5.
    void Awake() override;

    /// Starts `audioName` as looping music from the start, and records looping in the menu store. Nothing
    /// when that clip is already the assigned one (playing or not) or when there is no such clip.
    void Play(const std::string& audioName);
    /// As `Play`, with looping set to `isLoop`.
    void Play(const std::string& audioName, bool isLoop);
    /// The same as `Play(audioName)`.
    void PlayOther(const std::string& audioName);
    /// Plays `audioName` once over whatever plays, at the source's volume.
    void PlayOneShot(const std::string& audioName);
    /// Plays `audioName` once with its loudness scaled by `volume` (0..1).
    void PlayOneShot(const std::string& audioName, float volume);
    /// Mutes or unmutes music and effects; the menu store records it and saves the audio settings.
    void Mute(bool value);
    /// Sets the volume (0..1) of music and effects; the menu store records it (not saved until later).
    void SetVolume(float value);
    void Pause();
    /// Starts the source playing again.
    void Resume();
    void Stop();
    /// Empties the clip cache (every scene load does).
    void ResetState();

    /// The cached clip of that name, else the one found by the resource loader (active scene's audio folder,
    /// then the shared one; not cached). Absent, with the log line "未发现音频文件", when there is none.
    Clip GetAudio(const std::string& audioName);
    /// Files `clip` under its own name unless that name is filed.
    void AddAudio(const Clip& clip);
    /// Unfiles the name if filed.
    void RemoveAudio(const std::string& audioName);
    /// Empties the clip cache.
    void ClearAudioDic();

    /// The source the player plays through (for the settings screen and tests).
    eng::AudioSource* Source() const { return _audioSource; }

private:
    /// The shared start of `Play`: the clip to assign, or absent when the request changes nothing.
    Clip NewMusic(const std::string& audioName);

    eng::AudioSource* _audioSource = nullptr; // on our own object: lives exactly as long as we do
    std::unordered_map<std::string, Clip> _audioDic;
};
