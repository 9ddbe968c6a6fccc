/*
 * Plays music and effects through one audio source, which the creation step fetches or adds, so
 * that step has to run before the playing methods. A request for music passes through NewMusic,
 * which drops a repeat, and then GetAudio, which asks the clip cache first and the resource loader
 * second. Looping, mute and volume set by callers go to the source and on to the menu data store.
 */
#include "game/framework/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "game/data/Model_MenuDataProxy.h"
#include "game/framework/ResourceManager.h"

DG_REGISTER_COMPONENT(AudioManager);

void AudioManager::Awake() {
    _audioDic.clear();
    _audioSource = gameObject()->GetComponent<eng::AudioSource>();
    if (!_audioSource) _audioSource = gameObject()->AddComponent<eng::AudioSource>();
    _audioSource->SetVolume(0.5f);
}

// Null stands both for a clip that is already assigned and for one that was not found. In either
// case both Play overloads return early, so Play("A", false) while "A" is looping leaves the loop
// setting as it was.
AudioManager::Clip AudioManager::NewMusic(const std::string& audioName) {
    if (const Clip& current = _audioSource->clip(); current && current->name() == audioName) return nullptr;
    return GetAudio(audioName);
}

void AudioManager::Play(const std::string& audioName) {
    Clip clip = NewMusic(audioName);
    if (!clip) return;
    _audioSource->SetClip(clip);
    _audioSource->SetLoop(true);
    Model_MenuDataProxy::Instance().AudioLoopCtr(true);
    _audioSource->Play();
}

void AudioManager::Play(const std::string& audioName, bool isLoop) {
    Clip clip = NewMusic(audioName);
    if (!clip) return;
    _audioSource->SetClip(clip);
    _audioSource->SetLoop(isLoop);
    _audioSource->Play();
    Model_MenuDataProxy::Instance().AudioLoopCtr(isLoop);
}

void AudioManager::PlayOther(const std::string& audioName) {
    Play(audioName);
}

void AudioManager::PlayOneShot(const std::string& audioName) {
    PlayOneShot(audioName, 1.0f);
}

void AudioManager::PlayOneShot(const std::string& audioName, float volume) {
    if (Clip clip = GetAudio(audioName)) _audioSource->PlayOneShot(clip, volume);
}

void AudioManager::Mute(bool value) {
    _audioSource->SetMute(value);
    Model_MenuDataProxy::Instance().AudioMuteCtr(value);
}

void AudioManager::SetVolume(float value) {
    _audioSource->SetVolume(value);
    Model_MenuDataProxy::Instance().AudioVolumeCtr(value);
}

void AudioManager::Pause() {
    _audioSource->Pause();
}

void AudioManager::Resume() {
    _audioSource->UnPause();
}

void AudioManager::Stop() {
    _audioSource->Stop();
}

// The source is not touched, so music that is playing goes on.
void AudioManager::ResetState() {
    ClearAudioDic();
}

AudioManager::Clip AudioManager::GetAudio(const std::string& audioName) {
    if (auto it = _audioDic.find(audioName); it != _audioDic.end()) return it->second;
    // The loaded clip is returned without being filed; only AddAudio fills the cache.
    if (Clip clip = ResourceManager::LoadAudioAsset(audioName)) return clip;
    eng::Log::Warning("未发现音频文件: " + audioName);
    return nullptr;
}

void AudioManager::AddAudio(const Clip& clip) {
    if (clip) _audioDic.try_emplace(clip->name(), clip);
}

void AudioManager::RemoveAudio(const std::string& audioName) {
    _audioDic.erase(audioName);
}

void AudioManager::ClearAudioDic() {
    _audioDic.clear();
}
