// The save writer of platforms with threads: one thread writes queued saves as they come.
#include <pthread.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/store/SaveCrypto.h"
#include "engine/store/SaveQueue.h"
#include "engine/store/SaveWriter.h"

namespace eng {

namespace {

struct WriterState {
    std::mutex Mutex; // guards Thread
    std::thread* Thread = nullptr;
    std::atomic<bool> Stop = false;
    uint64_t QueuedBeforeFrame = 0;
};

WriterState& W() {
    static WriterState* state = new WriterState; // used by the exit handler, after static destructors
    return *state;
}

void Run() {
    WriterState& w = W();
    for (;;) {
        SaveQueue::WaitForWork(w.Stop);
        while (SaveQueue::WriteNext()) {
        }
        if (w.Stop && SaveQueue::Idle()) return;
    }
}

// At exit: write what waits, then end the thread.
void StopAtExit() {
    WriterState& w = W();
    std::lock_guard lock(w.Mutex);
    if (!w.Thread) return;
    SaveQueue::WaitWritten(SaveQueue::Queued(), false);
    w.Stop = true;
    SaveQueue::Wake();
    w.Thread->join();
    delete w.Thread;
    w.Thread = nullptr;
}

void EnsureThread() {
    WriterState& w = W();
    std::lock_guard lock(w.Mutex);
    if (w.Thread) return;
    static const bool registered = [] {
        // Exit handlers and static objects go in the reverse order of their making: what the writer uses
        // is made first, so the last saves are written before any of it is torn down.
        SaveCrypto::Initialise();
        Log::Count(LogLevel::Info);
        std::atexit(StopAtExit);
        ::pthread_atfork(SaveQueue::ForkPrepare, SaveQueue::ForkParent, [] {
            SaveQueue::ForkChild();
            // The thread does not exist in the child; the next save starts one of its own.
            W().Thread = nullptr;
        });
        return true;
    }();
    (void)registered;
    w.Stop = false;
    w.Thread = new std::thread(Run);
}

} // namespace

void SaveWriter::Wake() {
    EnsureThread();
    SaveQueue::Wake();
}

void SaveWriter::Flush() {
    if (SaveQueue::Idle()) return;
    EnsureThread();
    SaveQueue::WaitWritten(SaveQueue::Queued(), false);
}

void SaveWriter::EndFrame() {
    WriterState& w = W();
    if (w.QueuedBeforeFrame) SaveQueue::WaitWritten(w.QueuedBeforeFrame, true);
    w.QueuedBeforeFrame = SaveQueue::Queued();
}

} // namespace eng
