#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

/// The queue through which the kits' notifications reach the game: whatever thread a kit reports on, the
/// game's handlers run on the main thread at the start of a frame (the sdk engine system drains it).
class SdkNotifications {
public:
    /// Queues `notify` for the next drain. Any thread.
    static void Post(std::function<void()> notify);
    /// Queues `notify` for the first drain at least `seconds` of real time from now. Main thread.
    static void PostAfter(double seconds, std::function<void()> notify);
    /// Runs every notification that is due, in the order posted; those posted meanwhile wait for the next
    /// drain. A handler that throws is logged and the others still run. Main thread.
    static void Drain();
    /// Drops everything queued (engine start, tests).
    static void Clear();
    /// Number of notifications waiting.
    static size_t Count();
};

} // namespace eng
