#pragma once

namespace eng {

/// Drains the `SaveQueue`: the durable writes (and the launch's key derivation) happen here, off the
/// frame. One implementation per platform, chosen by the build: SaveWriterThread.cpp runs them on a
/// thread of its own; a platform without threads runs them from the main loop. Main thread only.
class SaveWriter {
public:
    /// Work was queued.
    static void Wake();
    /// Returns when every queued save is written (or has failed): at quit, focus loss and going to the
    /// background, and before a deletion.
    static void Flush();
    /// Once per frame, at its end: bounds what a kill can lose to the saves of the last frame (writes queued
    /// before the frame that just ran are waited for, unless a key is still being derived at launch).
    static void EndFrame();
};

} // namespace eng
