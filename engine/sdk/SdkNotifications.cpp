/*
 * Holds handlers with a due time in one mutex-guarded list. Draining splits the list under the
 * lock, then calls the due handlers with the lock released, so a handler can post again without
 * deadlock and its new entry waits for the next drain.
 */
#include "engine/sdk/SdkNotifications.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {
namespace {

struct Entry {
    double due; // real time; 0 = next drain
    std::function<void()> notify;
};

struct Queue {
    std::mutex mutex;
    std::vector<Entry> entries;
    std::vector<Entry> running; // reused between drains
};

Queue& Q() {
    static Queue q;
    return q;
}

} // namespace

void SdkNotifications::Post(std::function<void()> notify) {
    std::lock_guard lock(Q().mutex);
    Q().entries.push_back({0, std::move(notify)});
}

void SdkNotifications::PostAfter(double seconds, std::function<void()> notify) {
    // A negative delay counts as zero, so the entry is due at once.
    const double due = Time::realtimeSinceStartup() + (seconds > 0 ? seconds : 0);
    std::lock_guard lock(Q().mutex);
    Q().entries.push_back({due, std::move(notify)});
}

void SdkNotifications::Drain() {
    Queue& q = Q();
    const double now = Time::realtimeSinceStartup();
    {
        std::lock_guard lock(q.mutex);
        if (q.entries.empty()) return;
        // Compacts in place and keeps the order: at time 10, entries due at 0, 12 and 5 send the
        // first and third to the running batch, while the second moves to the front and stays.
        auto keep = q.entries.begin();
        for (auto it = q.entries.begin(); it != q.entries.end(); ++it) {
            if (it->due <= now) {
                q.running.push_back(std::move(*it));
            } else {
                // Moving an entry onto itself would empty its handler on some standard libraries.
                if (keep != it) *keep = std::move(*it);
                ++keep;
            }
        }
        q.entries.erase(keep, q.entries.end());
    }
    // Run outside the lock: handlers post further notifications.
    std::vector<Entry> running = std::move(q.running);
    for (Entry& e : running) {
        // Caught per entry, so one failing handler does not cost the rest of the batch.
        try {
            e.notify();
        } catch (const std::exception& ex) {
            Log::Error(std::string("an ad or analytics notification handler failed: ") + ex.what());
        } catch (...) {
            Log::Error("an ad or analytics notification handler failed");
        }
    }
    running.clear();
    q.running = std::move(running); // keep the capacity for the next frame
}

void SdkNotifications::Clear() {
    // Reaches waiting entries only: called from a handler, it does not stop the batch already
    // taken out by the drain.
    std::lock_guard lock(Q().mutex);
    Q().entries.clear();
}

size_t SdkNotifications::Count() {
    std::lock_guard lock(Q().mutex);
    return Q().entries.size();
}

} // namespace eng
