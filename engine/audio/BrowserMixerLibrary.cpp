/*
 * Gives the sound code its table of SDL2_mixer functions from symbols linked into the program, so
 * Mixer never returns null here.
 */
#include "engine/audio/MixerLibrary.h"

namespace eng {

// The browser build links SDL2_mixer in.
const MixerLibrary* Mixer() {
    // Filled by position: the order must match the fields of MixerLibrary.
    static const MixerLibrary mixer{&Mix_Init,           &Mix_Quit,
                                    &Mix_OpenAudio,      &Mix_CloseAudio,
                                    &Mix_QuerySpec,      &Mix_AllocateChannels,
                                    &Mix_LoadWAV,        &Mix_FreeChunk,
                                    &Mix_PlayChannel,    &Mix_HaltChannel,
                                    &Mix_Pause,          &Mix_Resume,
                                    &Mix_Playing,        &Mix_Volume,
                                    &Mix_RegisterEffect, &Mix_UnregisterAllEffects};
    return &mixer;
}

} // namespace eng
