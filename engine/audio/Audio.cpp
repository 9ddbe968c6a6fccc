#include <SDL.h>

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLibraryNoise.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
struct AudioState {
    std::unique_ptr<AudioBackend> backend;
    bool mixerOpen = false;
    // SDL's audio stays started after a device failed to open: stopping it waits up to 0.1 s for SDL's
    // device-watching thread, which would hold up the frame. It stops when the device closes.
    bool audioStarted = false;
    float master = 1;
};
AudioState& S() {
    static AudioState s;
    return s;
}
} // namespace

AudioBackend& Audio::Backend() {
    AudioState& s = S();
    if (!s.backend) s.backend = std::make_unique<RecordingAudioBackend>();
    return *s.backend;
}

// Gives nullptr while another kind of backend, such as the mixer's, is installed.
RecordingAudioBackend* Audio::Recording() {
    return dynamic_cast<RecordingAudioBackend*>(&Backend());
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    S().backend = std::move(backend);
}

bool Audio::OpenDevice() {
    AudioState& s = S();
    if (s.mixerOpen) return true;
    // Sounds already asked for keep recording when there is no device; with one they go on in the mixer.
    if (!Recording()) SetBackend(std::make_unique<RecordingAudioBackend>());
    const MixerLibrary* mix = Mixer();
    if (!mix) return false; // logged by Mixer()
    QuietAudioLibrary();
    if (!s.audioStarted) s.audioStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!s.audioStarted || mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("sound: no audio device (") + SDL_GetError() + "); the game runs silent");
        return false;
    }
    mix->Init(MIX_INIT_OGG);
    s.mixerOpen = true;
    const std::vector<CarriedVoice> carried = Recording()->LiveVoices();
    auto mixer = std::make_unique<MixerAudioBackend>();
    for (const CarriedVoice& voice : carried)
        mixer->Carry(voice);
    SetBackend(std::move(mixer));
    return true;
}

void Audio::CloseDevice() {
    AudioState& s = S();
    SetBackend(std::make_unique<RecordingAudioBackend>());
    if (!s.mixerOpen) {
        if (s.audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.audioStarted = false;
        return;
    }
    const MixerLibrary* mix = Mixer(); // open: the mixer was loaded
    mix->HaltChannel(-1);
    // Decoded sounds belong to the mixer: freed while it is open (a clip outliving it could not free them).
    AudioClip::ReleaseChunks();
    mix->CloseAudio();
    mix->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.mixerOpen = false;
    s.audioStarted = false;
}

bool Audio::MixerOpen() {
    return S().mixerOpen;
}

void AudioListener::SetVolume(float volume) {
    // Stored before the refresh, so a read of volume() during it gets the new value; 1.5 is held
    // to 1.
    S().master = std::clamp(volume, 0.0f, 1.0f);
    AudioSource::RefreshAll();
}

float AudioListener::volume() {
    return S().master;
}

} // namespace eng
