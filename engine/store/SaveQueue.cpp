/*
 * Keeps one entry per file path and hands entries to a single writer, which encodes and writes
 * them outside the lock. `Put` numbers each save; an entry remembers the oldest number it still
 * owes, and `WaitWritten` compares these numbers to learn whether a save is done. An entry stays
 * in the table until its write has ended, so `Pending` can answer from memory meanwhile. One mutex
 * guards all the state, and one condition signals its changes.
 */
#include "engine/store/SaveQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/SaveCrypto.h"
#include "engine/store/SaveFile.h"

namespace eng {

namespace {

struct Entry {
    SaveKey Key;
    SaveValue Value;      // the newest value
    // Both numbers can be set at once: if save 4 arrives while save 3 is being written, Writing is
    // 3 and Waiting is 4.
    uint64_t Waiting = 0; // number of the oldest save not yet taken by the writer; 0: none
    uint64_t Writing = 0; // number of the oldest save in the value being written; 0: none
};

struct QueueState {
    // Pointers: a forked child starts over with fresh ones (see ForkChild).
    std::mutex* Mutex = new std::mutex;
    // Shared by waiters with different conditions (new work, finished writes, an idle queue), so
    // it is signalled with notify_all; notify_one could wake the wrong one.
    std::condition_variable* Changed = new std::condition_variable;
    std::unordered_map<std::string, Entry> Entries; // by path
    struct Job {
        std::function<void()> Run;
        bool DerivesKey = false;
    };
    std::deque<Job> Jobs;
    bool RunningJob = false;
    bool Deriving = false; // the running job or write derives a key
    // Counts every save, replaced ones included, but no jobs. The first number is 1, which leaves
    // 0 free to mean none.
    uint64_t Queued = 0;
    bool Failed = false;
};

QueueState& Q() {
    static QueueState* state = new QueueState; // outlives every static destructor: writers run until exit
    return *state;
}

// The smallest save number not yet written, or UINT64_MAX.
uint64_t OldestUnwritten(const QueueState& q) {
    uint64_t oldest = UINT64_MAX;
    for (const auto& [path, entry] : q.Entries) {
        if (entry.Waiting) oldest = std::min(oldest, entry.Waiting);
        if (entry.Writing) oldest = std::min(oldest, entry.Writing);
    }
    return oldest;
}

bool Write(const SaveKey& key, const SaveValue& value) {
    const std::optional<std::vector<uint8_t>> bytes =
        SaveFile::Encode(value, key.Encrypt, key.Password, key.FileName());
    if (!bytes) {
        Log::Error("SaveStore: cannot encode the " + std::string(TypeName(TypeOf(value))) + " value for " +
                   key.Path + " (too large, or the crypto library failed); nothing was written");
        return false;
    }
    std::string error;
    if (!AtomicFile::Write(key.Path, *bytes, error)) {
        Log::Error("SaveStore: saving failed: " + error);
        return false;
    }
    return true;
}

} // namespace

void SaveQueue::Put(const SaveKey& key, SaveValue value) {
    QueueState& q = Q();
    {
        std::lock_guard lock(*q.Mutex);
        const uint64_t number = ++q.Queued;
        auto [it, added] = q.Entries.try_emplace(key.Path);
        Entry& entry = it->second;
        // The path already matches through the lookup, so the key is copied only when the entry is
        // new or its encryption or password differs.
        if (added || entry.Key.Encrypt != key.Encrypt || entry.Key.Password != key.Password) entry.Key = key;
        entry.Value = std::move(value);
        // Keeps the older number when saves coalesce. If saves 5 and 6 hit one file before the
        // writer comes, Waiting stays 5 and the single write of the newest value releases those
        // waiting for either.
        if (!entry.Waiting) entry.Waiting = number;
    }
    q.Changed->notify_all();
}

SaveQueue::Found SaveQueue::Pending(const SaveKey& key, SaveValue& value) {
    QueueState& q = Q();
    std::lock_guard lock(*q.Mutex);
    const auto it = q.Entries.find(key.Path);
    if (it == q.Entries.end()) return Found::Nothing;
    if (it->second.Key.Encrypt != key.Encrypt || it->second.Key.Password != key.Password)
        return Found::OtherKey;
    // Also reached while the value is being written, when the file on disk may still hold the
    // previous one.
    value = it->second.Value;
    return Found::Value;
}

void SaveQueue::PutJob(std::function<void()> job, bool derivesKey) {
    QueueState& q = Q();
    {
        std::lock_guard lock(*q.Mutex);
        q.Jobs.push_back({std::move(job), derivesKey});
    }
    q.Changed->notify_all();
}

bool SaveQueue::WriteNext() {
    QueueState& q = Q();
    std::unique_lock lock(*q.Mutex);
    if (!q.Jobs.empty()) {
        QueueState::Job job = std::move(q.Jobs.front());
        q.Jobs.pop_front();
        q.RunningJob = true;
        q.Deriving = job.DerivesKey;
        lock.unlock();
        // Runs without the lock, so the job itself may queue saves or further jobs.
        job.Run();
        lock.lock();
        q.RunningJob = q.Deriving = false;
        lock.unlock();
        q.Changed->notify_all();
        return true;
    }

    Entry* next = nullptr;
    for (auto& [path, entry] : q.Entries)
        if (entry.Waiting && !entry.Writing && (!next || entry.Waiting < next->Waiting)) next = &entry;
    if (!next) return false;
    next->Writing = next->Waiting;
    next->Waiting = 0;
    // Copies, because `Put` may replace the entry's key and value once the lock is released.
    const SaveKey key = next->Key;
    const SaveValue value = next->Value;
    q.Deriving = key.Encrypt && !SaveCrypto::HasWriteKey(key.Password);
    lock.unlock();

    const bool ok = Write(key, value);

    lock.lock();
    q.Deriving = false;
    if (!ok) q.Failed = true;
    // Entries are only erased here, by the one writer, so the entry is still in the table.
    const auto it = q.Entries.find(key.Path);
    it->second.Writing = 0;
    // A save that arrived during the write has set Waiting, and erasing the entry would lose it. A
    // failed write is not retried: its entry goes too, and only `Failed` remembers it.
    if (!it->second.Waiting) q.Entries.erase(it);
    lock.unlock();
    q.Changed->notify_all();
    return true;
}

bool SaveQueue::Idle() {
    QueueState& q = Q();
    std::lock_guard lock(*q.Mutex);
    // `Entries` still holds a value that is being written, so this covers writes in progress; a
    // running job has left `Jobs` and needs its own flag.
    return q.Entries.empty() && q.Jobs.empty() && !q.RunningJob;
}

bool SaveQueue::NothingWaiting() {
    QueueState& q = Q();
    std::lock_guard lock(*q.Mutex);
    if (!q.Jobs.empty()) return false;
    for (const auto& [path, entry] : q.Entries)
        if (entry.Waiting) return false;
    return true;
}

uint64_t SaveQueue::Queued() {
    QueueState& q = Q();
    std::lock_guard lock(*q.Mutex);
    return q.Queued;
}

void SaveQueue::WaitWritten(uint64_t upTo, bool unlessDeriving) {
    QueueState& q = Q();
    std::unique_lock lock(*q.Mutex);
    // With saves 4 and 9 unwritten, upTo = 3 returns at once and upTo = 4 blocks. An empty queue
    // yields UINT64_MAX, so it does not block.
    q.Changed->wait(lock, [&] { return OldestUnwritten(q) > upTo || (unlessDeriving && q.Deriving); });
}

void SaveQueue::WaitForWork(const std::atomic<bool>& stop) {
    QueueState& q = Q();
    std::unique_lock lock(*q.Mutex);
    q.Changed->wait(lock, [&] {
        if (stop || !q.Jobs.empty()) return true;
        for (const auto& [path, entry] : q.Entries)
            if (entry.Waiting && !entry.Writing) return true;
        return false;
    });
}

void SaveQueue::Wake() {
    QueueState& q = Q();
    { std::lock_guard lock(*q.Mutex); }
    // Taking the mutex first closes a gap: otherwise a stop flag set between a waiter's check and
    // its sleep could have its signal lost.
    q.Changed->notify_all();
}

bool SaveQueue::TakeNoFailures() {
    QueueState& q = Q();
    std::lock_guard lock(*q.Mutex);
    const bool ok = !q.Failed;
    // Cleared under the same lock as the read, so a failure in between cannot be dropped
    // unreported.
    q.Failed = false;
    return ok;
}

void SaveQueue::ForkPrepare() {
    QueueState& q = Q();
    q.Mutex->lock();
    // An idle writer waits on the condition and holds no lock, the crypto cache's included.
    std::unique_lock lock(*q.Mutex, std::adopt_lock);
    // Waiting gives up the mutex, which lets the writer finish. The release below then leaves it
    // locked across the fork, for `ForkParent` to unlock.
    q.Changed->wait(lock, [&] { return q.Entries.empty() && q.Jobs.empty() && !q.RunningJob; });
    lock.release();
}

void SaveQueue::ForkParent() {
    Q().Mutex->unlock();
}

void SaveQueue::ForkChild() {
    QueueState& q = Q();
    // The old ones may record waiters that do not exist in this process: leave them.
    q.Mutex = new std::mutex;
    // `Entries` and `Jobs` need no reset, because `ForkPrepare` waited until both were empty.
    // `Queued` and `Failed` carry over.
    q.Changed = new std::condition_variable;
    q.RunningJob = q.Deriving = false;
}

} // namespace eng
