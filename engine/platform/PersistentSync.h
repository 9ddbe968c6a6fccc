#pragma once
#include <functional>

namespace eng {

/// Makes changes to the persistent folder last beyond the file system the game sees. On desktops a durable
/// file write is already that (DesktopPersistentSync.cpp); in a browser the folder lives in memory and is
/// stored into IndexedDB asynchronously (BrowserPersistentSync.cpp).
class PersistentSync {
public:
    /// Call after files in the persistent folder changed (durably, as far as the file system goes).
    /// `stored(true)` runs once the platform holds every change made up to now - at once on desktops, on the
    /// main thread from a later frame in a browser; `stored(false)` when it could not store them (logged).
    /// Changes count as saved only from then on.
    static void Flush(std::function<void(bool stored)> stored = {});
    /// Number of Flush calls whose changes are not stored yet.
    static int Pending();
};

} // namespace eng
