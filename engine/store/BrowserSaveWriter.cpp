// The save writer of a browser page, which has no threads: queued saves are written on the main thread at
// the end of each frame (and when a flush is asked for), then the persistent folder is stored into
// IndexedDB (PersistentSync), after which they count as saved.
#include "engine/platform/PersistentSync.h"
#include "engine/store/SaveQueue.h"
#include "engine/store/SaveWriter.h"

namespace eng {
namespace {

void Drain() {
    bool wrote = false;
    while (SaveQueue::WriteNext())
        wrote = true;
    if (wrote) PersistentSync::Flush();
}

} // namespace

void SaveWriter::Wake() {}

void SaveWriter::Flush() {
    Drain();
}

void SaveWriter::EndFrame() {
    Drain();
}

} // namespace eng
