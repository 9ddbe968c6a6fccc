#include "engine/platform/PersistentSync.h"

namespace eng {

// A file written, fsynced and renamed into place (AtomicFile) is stored: nothing more to wait for.
void PersistentSync::Flush(std::function<void(bool)> stored) {
    if (stored) stored(true);
}

int PersistentSync::Pending() {
    return 0;
}

} // namespace eng
