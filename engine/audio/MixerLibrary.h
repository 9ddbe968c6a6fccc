#pragma once
#include <SDL_mixer.h>

namespace eng {

/// The SDL2_mixer functions the sound code calls. On a desktop the library (with its decoders and synths:
/// FLAC, Opus, MP3, MOD, FluidSynth and what they bring) is opened when a sound device is first opened, so
/// a headless run never loads it and a windowed one not before main(); the browser links it in.
struct MixerLibrary {
    decltype(&Mix_Init) Init;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_QuerySpec) QuerySpec;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV) LoadWAV;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannel) PlayChannel;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_RegisterEffect) RegisterEffect;
    decltype(&Mix_UnregisterAllEffects) UnregisterAllEffects;
};

/// SDL2_mixer, opened on the first call; nullptr when it cannot be (logged once, with "the game runs
/// silent").
const MixerLibrary* Mixer();

} // namespace eng
