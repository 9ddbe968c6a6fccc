// The persistent folder in a browser: /data is IndexedDB (IDBFS) mounted by the page; the game's writes go
// to its copy in memory, and FS.syncfs stores them into IndexedDB. One sync runs at a time; changes made
// while it runs are stored by the next one, and each Flush reports only when a sync that started after it
// has finished.
#include <emscripten.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/PersistentSync.h"

namespace eng {
namespace {

struct SyncState {
    bool running = false;
    std::vector<std::function<void(bool)>> waiting;  // asked for before the running sync started
    std::vector<std::function<void(bool)>> inFlight; // the running sync answers these
    int pending = 0;
    bool again = false;
};
SyncState& S() {
    static SyncState s;
    return s;
}

void Start();

} // namespace
} // namespace eng

// Called by the page when FS.syncfs ends; error is empty on success.
extern "C" EMSCRIPTEN_KEEPALIVE void dg_persistent_sync_done(const char* error) {
    using namespace eng;
    SyncState& s = S();
    const bool ok = error == nullptr || *error == '\0';
    if (!ok) Log::Error(std::string("saving: the browser could not store the save folder: ") + error);
    std::vector<std::function<void(bool)>> answered = std::move(s.inFlight);
    s.inFlight.clear();
    s.running = false;
    s.pending -= static_cast<int>(answered.size());
    for (auto& fn : answered)
        if (fn) fn(ok);
    if (s.again) Start();
}

namespace eng {
namespace {

void Start() {
    SyncState& s = S();
    s.again = false;
    s.running = true;
    s.inFlight = std::move(s.waiting);
    s.waiting.clear();
    EM_ASM({
        FS.syncfs(
            false, function(err) {
                const text = err ? String(err.message || err.errno || err) : String();
                const n = lengthBytesUTF8(text) + 1;
                const p = _malloc(n);
                stringToUTF8(text, p, n);
                _dg_persistent_sync_done(p);
                _free(p);
            });
    });
}

} // namespace

void PersistentSync::Flush(std::function<void(bool)> stored) {
    SyncState& s = S();
    ++s.pending;
    s.waiting.push_back(std::move(stored));
    if (s.running)
        s.again = true;
    else
        Start();
}

int PersistentSync::Pending() {
    return S().pending;
}

} // namespace eng

// For the page and the browser tests: how many flushes still wait for IndexedDB.
extern "C" EMSCRIPTEN_KEEPALIVE int dg_persistent_sync_pending() {
    return eng::PersistentSync::Pending();
}
