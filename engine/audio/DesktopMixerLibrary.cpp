/*
 * Loads SDL2_mixer at run time and fills the function table the sound code calls through. The
 * first call of Mixer does the work, and its result, null included, is kept for the rest of the
 * run.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/DesktopSharedLibrary.h"

namespace eng {

namespace {

const MixerLibrary* Open() {
    // Static like the table, because the function pointers are valid only while the library stays
    // loaded.
    static SharedLibrary lib("libSDL2_mixer-2.0.so.0");
    static MixerLibrary m{};
    lib.Bind(m.Init, "Mix_Init");
    lib.Bind(m.Quit, "Mix_Quit");
    lib.Bind(m.OpenAudio, "Mix_OpenAudio");
    lib.Bind(m.CloseAudio, "Mix_CloseAudio");
    lib.Bind(m.QuerySpec, "Mix_QuerySpec");
    lib.Bind(m.AllocateChannels, "Mix_AllocateChannels");
    lib.Bind(m.LoadWAV, "Mix_LoadWAV");
    lib.Bind(m.FreeChunk, "Mix_FreeChunk");
    lib.Bind(m.PlayChannel, "Mix_PlayChannel");
    lib.Bind(m.HaltChannel, "Mix_HaltChannel");
    lib.Bind(m.Pause, "Mix_Pause");
    lib.Bind(m.Resume, "Mix_Resume");
    lib.Bind(m.Playing, "Mix_Playing");
    lib.Bind(m.Volume, "Mix_Volume");
    lib.Bind(m.RegisterEffect, "Mix_RegisterEffect");
    lib.Bind(m.UnregisterAllEffects, "Mix_UnregisterAllEffects");
    if (lib.ok()) return &m;
    Log::Warning("sound: SDL2_mixer cannot be used (" + lib.error() + "); the game runs silent");
    return nullptr;
}

} // namespace

const MixerLibrary* Mixer() {
    // A failed opening is not retried, so its warning appears once.
    static const MixerLibrary* mixer = Open();
    return mixer;
}

} // namespace eng
