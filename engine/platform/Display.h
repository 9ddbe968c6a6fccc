#pragma once
#include <string>

namespace eng {

/// Whether a window would be seen: false (with `why`) when the video system cannot start or would only
/// draw into memory, unless that was asked for by name (SDL_VIDEODRIVER).
bool DisplayFound(std::string& why);

} // namespace eng
