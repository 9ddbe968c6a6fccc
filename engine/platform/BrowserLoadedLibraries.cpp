#include "engine/platform/LoadedLibraries.h"

namespace eng {

// The browser build is one program linked whole: there are no libraries to keep.
void KeepLoadedLibrariesToExit() {}

} // namespace eng
