#pragma once

namespace eng {

/// Keeps the platform's sound library from printing its own diagnostics while the game looks for a
/// device: on a machine without one, the game's single "no audio device" line says all there is to say.
void QuietAudioLibrary();

} // namespace eng
