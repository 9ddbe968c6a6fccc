/*
 * Queues scene loads and applies them in order when `ProcessPending` runs. A plain load reads its
 * file only at that point, while an async load parses in a `std::async` task and hands the result
 * over through a future. Both end in `Activate`, which swaps or adds the scene on the calling
 * thread. `LoadSceneNow` skips the queue. Callers check the JSON before `Activate`, since single
 * mode unloads the old scenes before it builds.
 */
#include "engine/core/SceneManager.h"

#include <chrono>
#include <future>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/BackgroundWork.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace eng {
namespace {

// `ok` means only that the text parsed as JSON; callers still check that it is an object with
// "objects".
struct Parsed {
    bool ok = false;
    std::string file;
    nlohmann::json json;
};

// Runs off the main thread for async loads. Failures are logged here and returned with `ok` false,
// so callers need not log them again.
Parsed ParseSceneFile(const std::string& name) {
    Parsed p;
    // Scene names are authored; keep them to a plain file name.
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        Log::Error("scene name \"" + name + "\" is not a plain name");
        return p;
    }
    auto file = Resources::AssetsRoot() / "Scenes" / (name + ".json");
    p.file = file.string();
    auto text = Resources::ReadFile(file);
    if (!text) {
        Log::Error("scene \"" + name + "\" not found (" + p.file + ")");
        return p;
    }
    try {
        p.json = nlohmann::json::parse(*text);
        p.ok = true;
    } catch (const std::exception& ex) {
        Log::Error(p.file + ": not valid JSON: " + ex.what());
    }
    return p;
}

// `op` and `parsing` are either both set (async) or both null, and `ProcessPending` tells the two
// kinds apart by `op`.
struct Request {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op; // null for LoadScene
    std::shared_ptr<std::future<Parsed>> parsing;
};

std::vector<Request>& Pending() {
    static std::vector<Request> pending;
    return pending;
}

// Set by `Activate`: includes unloading the old scenes in single mode, but not reading or parsing
// the file.
double g_lastBuild = 0;
bool g_loadsFinishAtOnce = false;

void Activate(const Parsed& parsed, const std::string& name, LoadSceneMode mode) {
    auto t0 = std::chrono::steady_clock::now();
    if (mode == LoadSceneMode::Single) {
        while (!World::Scenes().empty())
            World::UnloadScene(World::Scenes().back().get());
    }
    Scene* scene = World::CreateScene(name);
    // An additive scene is active only while it is being built, then the earlier one becomes
    // active again. Without an earlier one, the new scene stays active.
    Scene* previous = mode == LoadSceneMode::Single ? nullptr : World::ActiveScene();
    World::SetActiveScene(scene);
    ObjectBuilder::BuildScene(parsed.json, scene, parsed.file);
    if (previous) World::SetActiveScene(previous);
    g_lastBuild = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    Log::Info("scene \"" + name + "\" loaded");
}

} // namespace

// Only queues the request, so a missing file shows up later as a log line and not to the caller.
void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    Pending().push_back({name, mode, nullptr, nullptr});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    // Captures `name` by value and shares `op`, so both outlive this call even if the caller drops
    // the operation. Progress reaches 0.9 when parsing ends, also when it failed.
    auto fut = std::make_shared<std::future<Parsed>>(std::async(BackgroundLaunch(), [name, op] {
        Parsed p = ParseSceneFile(name);
        op->_progress = 0.9f;
        return p;
    }));
    // For a deferred launch this wait itself runs the parse, on the calling thread.
    if (g_loadsFinishAtOnce) fut->wait();
    Pending().push_back({name, mode, op, fut});
    return op;
}

Scene* SceneManager::GetActiveScene() {
    return World::ActiveScene();
}

bool SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    Parsed p = ParseSceneFile(name);
    if (!p.ok) return false;
    if (!p.json.is_object() || !p.json.contains("objects")) {
        Log::Error(p.file + ": not a scene file (expected {\"objects\": [...]})");
        return false;
    }
    Activate(p, name, mode);
    return true;
}

void SceneManager::ProcessPending() {
    auto& pending = Pending();
    if (pending.empty()) return;
    // Requests are applied in the order they were made; a background load that may not activate yet
    // holds back the ones behind it.
    std::vector<Request> later;
    size_t i = 0;
    for (; i < pending.size(); ++i) {
        Request& r = pending[i];
        if (!r.op) {
            LoadSceneNow(r.name, r.mode);
            continue;
        }
        // A zero timeout only polls, so an unfinished parse does not hold up the frame.
        const std::future_status status = r.parsing->wait_for(std::chrono::seconds(0));
        if (status == std::future_status::timeout) break;
        if (status == std::future_status::deferred) r.parsing->wait(); // no worker: parse here, in one slice
        // Tested after the parse, so progress can reach 0.9 while activation is withheld. If A is
        // held back here, a plain load of B queued behind it waits too.
        if (!r.op->allowSceneActivation) break;
        // `get` works only once per future, so each reason to leave the request queued must be
        // tested before it.
        Parsed p = r.parsing->get();
        if (p.ok && p.json.is_object() && p.json.contains("objects")) {
            Activate(p, r.name, r.mode);
        } else {
            // When `ok` is false the parser has already logged the reason.
            if (p.ok) Log::Error(p.file + ": not a scene file (expected {\"objects\": [...]})");
            // Set before `_done`, so a caller that waits for `isDone` reads the final result.
            r.op->_ok = false;
        }
        r.op->_progress = 1.0f;
        r.op->_done = true;
    }
    // `i` is the number of requests handled: stopping at index 2 removes the first two and keeps
    // the rest for the next call.
    pending.erase(pending.begin(), pending.begin() + static_cast<long>(i));
}

// Waits without activating: the requests stay queued for `ProcessPending`. Plain loads have no
// future and are skipped.
void SceneManager::WaitForWorkers() {
    for (auto& r : Pending())
        if (r.parsing && r.parsing->valid()) r.parsing->wait();
}

// Affects only async loads requested after the call.
void SceneManager::SetLoadsFinishAtOnce(bool atOnce) {
    g_loadsFinishAtOnce = atOnce;
}

double SceneManager::LastBuildSeconds() {
    return g_lastBuild;
}

} // namespace eng
