// ALSA, which SDL falls back to on Linux, prints a line to standard error for every step of a failed
// device search (eight of them on a machine with no sound card). Its error handler is process-wide, so
// replacing it here also quiets the copy of the library that SDL loads at run time.
#include <alsa/asoundlib.h>

#include "engine/audio/AudioLibraryNoise.h"

namespace eng {
namespace {

void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void QuietAudioLibrary() {
    snd_lib_error_set_handler(DropAlsaMessage);
}

} // namespace eng
