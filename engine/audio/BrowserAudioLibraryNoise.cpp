// The browser's sound has no library of its own that prints: nothing to quiet.
#include "engine/audio/AudioLibraryNoise.h"

namespace eng {

void QuietAudioLibrary() {}

} // namespace eng
