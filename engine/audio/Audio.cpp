/*
 * Keeps the process-wide sound state: the backend, whether the mixer is open, and the master
 * volume. OpenDevice installs the mixer backend once a device opens; on failure, and after
 * CloseDevice, a recording backend takes its place, so callers of Backend() need no case for
 * missing sound.
 */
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
    // A repeated call must not start the SDL subsystem again, since CloseDevice quits it only
    // once.
    if (s.mixerOpen) return true;
    const MixerLibrary* mix = Mixer();
    if (!mix) { // logged by Mixer()
        SetBackend(std::make_unique<RecordingAudioBackend>());
        return false;
    }
    QuietAudioLibrary();
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (ok) ok = mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (!ok) {
        Log::Warning(std::string("sound: no audio device (") + SDL_GetError() + "); the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SetBackend(std::make_unique<RecordingAudioBackend>());
        return false;
    }
    mix->Init(MIX_INIT_OGG);
    s.mixerOpen = true;
    SetBackend(std::make_unique<MixerAudioBackend>());
    return true;
}

void Audio::CloseDevice() {
    AudioState& s = S();
    // Teardown runs in reverse: the mixer backend is dropped first, then all channels (-1) are
    // halted so that none still plays a chunk when the chunks are freed.
    SetBackend(std::make_unique<RecordingAudioBackend>());
    if (!s.mixerOpen) return;
    const MixerLibrary* mix = Mixer(); // open: the mixer was loaded
    mix->HaltChannel(-1);
    // Decoded sounds belong to the mixer: freed while it is open (a clip outliving it could not free them).
    AudioClip::ReleaseChunks();
    mix->CloseAudio();
    mix->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.mixerOpen = false;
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
