#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/store/SaveKey.h"
#include "engine/store/SaveValue.h"

namespace eng {

/// Saves waiting to be written, and the jobs of the writer. Holds the newest value of each file, by path:
/// saves to one file coalesce (the last value wins), and a read of a file with a value waiting sees that
/// value (read-your-writes). The main thread puts and reads; a writer (`SaveWriter`: a thread, or the main
/// loop where there are no threads) takes and writes. Thread-safe.
class SaveQueue {
public:
    /// What `Pending` found for a key.
    enum class Found { Nothing, Value, OtherKey };

    /// Queues `value` for the key's file (a usable key), replacing a value still waiting for it.
    static void Put(const SaveKey& key, SaveValue value);
    /// The value waiting for the key's file. OtherKey: one waits, saved under the same path with another
    /// encryption or password, and `value` is left alone.
    static Found Pending(const SaveKey& key, SaveValue& value);
    /// Queues a job for the writer, run before any waiting value is written. `derivesKey`: the job derives
    /// a key (the launch's warm-up), so frames do not wait for it.
    static void PutJob(std::function<void()> job, bool derivesKey);

    /// Runs one job, or else writes one waiting value durably (the longest waiting first), on the calling
    /// thread. False when there was nothing to do. Failures are logged.
    static bool WriteNext();
    /// True when nothing waits and nothing is being written or run.
    static bool Idle();
    /// True when no job and no value waits (one may be in progress).
    static bool NothingWaiting();

    /// The number of saves queued so far (a sequence number).
    static uint64_t Queued();
    /// Blocks until every save up to number `upTo` (at most `Queued()`) is written or has failed, or - when
    /// `unlessDeriving` - while the writer derives a key (a few tens of milliseconds, once per run).
    static void WaitWritten(uint64_t upTo, bool unlessDeriving);
    /// Blocks until there is work for a writer or `Wake` was called with `stop`.
    static void WaitForWork(const std::atomic<bool>& stop);
    /// Wakes every waiter (work arrived, or a writer is asked to stop).
    static void Wake();
    /// False when a write failed since the previous call.
    static bool TakeNoFailures();

    /// Process forks (tests fork): before, wait for the writer to go idle and hold the lock; after, release
    /// it; in the child, start over with fresh locks (the writer thread does not exist there).
    static void ForkPrepare();
    static void ForkParent();
    static void ForkChild();
};

} // namespace eng
