/*
 * Runs the engine over one shared state: Init fills it and builds the systems, Frame takes the
 * World, the routines and the systems through one frame, and Shutdown ends them in reverse order.
 * A request to quit only sets a flag, which the main loop tests between frames. Focus and
 * background changes go first to the World, then to the listeners, and only when the value
 * differs.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>

#include "engine/core/AllocatorTuning.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {
namespace {
struct EngineState {
    EngineOptions options;
    std::vector<std::unique_ptr<EngineSystem>> systems;
    bool initialised = false;
    bool quit = false;
    int exitCode = 0;
    bool focused = true;
    bool background = false;
    double accumulator = 0;
    std::function<void()> frameHook;
    double frameInterval = 0;
    std::function<void()> closeHandler;
    std::vector<std::function<void(bool)>> focusListeners, backgroundListeners;
};
// Built on first use, so a setter called before Init already has a state to write to.
EngineState& E() {
    static EngineState e;
    return e;
}

void ApplyLayerNames() {
    const auto& layers = Settings::All().value("layers", nlohmann::json::object());
    if (!layers.is_object()) return;
    for (auto it = layers.begin(); it != layers.end(); ++it)
        if (it->is_number_integer()) Layers::SetName(it->get<int>(), it.key());
}
} // namespace

bool Engine::Init(const EngineOptions& options) {
    TuneAllocator();
    EngineState& e = E();
    e.options = options;
    // Only the quit request is cleared: hooks, listeners, focus and the accumulator outlast a
    // second Init.
    e.quit = false;
    e.exitCode = 0;
    if (!options.logFile.empty()) Log::OpenFile(options.logFile);
    if (!options.assetsDir.empty()) Resources::SetAssetsRoot(options.assetsDir);
    // The assets root must be set by now, since the default path lies under it; ApplyLayerNames
    // then reads what is loaded here.
    Settings::Load(options.settingsFile.empty() ? (Resources::AssetsRoot() / "settings.json").string()
                                                : options.settingsFile);
    ApplyLayerNames();
    Time::Reset();
    SceneManager::SetLoadsFinishAtOnce(options.headless);
    // A second Init keeps the systems already built and only starts them again. The stable sort
    // leaves systems of equal Order() as they were registered.
    if (!e.initialised) {
        for (auto& factory : EngineSystemFactories())
            e.systems.push_back(factory());
        std::stable_sort(e.systems.begin(), e.systems.end(),
                         [](auto& a, auto& b) { return a->Order() < b->Order(); });
    }
    // A system that fails stays in the list, so its frame hooks and Shutdown are still called.
    for (auto& s : e.systems) {
        if (!s->Init(options)) Log::Warning("an engine system could not start; the game goes on without it");
    }
    e.initialised = true;
    return true;
}

void Engine::Frame(double dt, bool draw) {
    EngineState& e = E();
    // At 60 fps a negative dt becomes 1/60 s; the max keeps an fps of 0 from dividing by zero.
    if (dt < 0) dt = 1.0 / std::max(1, e.options.fps);
    if (e.frameHook) e.frameHook();
    Time::BeginFrame(dt);
    for (auto& s : e.systems)
        s->BeginFrame();

    // Fixed steps run on scaled time: a time scale of 0 stops them.
    e.accumulator += Time::deltaTime();
    const float fixed = Time::fixedDeltaTime();
    int steps = 0;
    // With a step of 0.02, an accumulator of 0.05 gives two steps and carries 0.01 to the next
    // frame. The small tolerance lets a sum that rounding left just short of a step still count.
    while (e.accumulator >= fixed - 1e-7 && steps < 8) {
        e.accumulator -= fixed;
        Time::_inFixedStep = true;
        World::RunFixedUpdate();
        for (auto& s : e.systems)
            s->FixedStep(fixed);
        Time::_inFixedStep = false;
        ++steps;
    }
    if (steps == 8) e.accumulator = 0; // far behind: drop the backlog rather than spiral

    World::RunStart();
    World::RunUpdate();
    RoutineScheduler::RunUpdatePhase();
    for (auto& s : e.systems)
        s->AfterRoutines();
    World::RunLateUpdate();
    // Drawing is skipped only when both options are set: noRender alone still draws.
    if (draw && !(e.options.headless && e.options.noRender))
        for (auto& s : e.systems)
            s->Draw();
    RoutineScheduler::RunEndOfFramePhase();
    for (auto& s : e.systems)
        s->EndFrame();
    SceneManager::ProcessPending();
    World::FlushDestroyed();
    // Passing the current status keeps one that an earlier RequestQuit set.
    if (e.options.maxFrames && Time::frameCount() >= e.options.maxFrames) RequestQuit(e.exitCode);
}

// Loading workers finish first, then the World is emptied while the systems still run, and the
// systems stop last.
void Engine::Shutdown() {
    EngineState& e = E();
    SceneManager::WaitForWorkers();
    World::Reset();
    for (auto it = e.systems.rbegin(); it != e.systems.rend(); ++it)
        (*it)->Shutdown();
}

void Engine::RequestQuit(int exitCode) {
    E().quit = true;
    E().exitCode = exitCode;
}
bool Engine::QuitRequested() {
    return E().quit;
}
void Engine::RequestClose() {
    if (E().closeHandler)
        E().closeHandler();
    else
        RequestQuit(0);
}
void Engine::SetCloseHandler(std::function<void()> handler) {
    E().closeHandler = std::move(handler);
}
int Engine::ExitCode() {
    return E().exitCode;
}
const EngineOptions& Engine::Options() {
    return E().options;
}
const std::vector<std::unique_ptr<EngineSystem>>& Engine::Systems() {
    return E().systems;
}

void Engine::SetFocus(bool focused) {
    if (E().focused == focused) return;
    E().focused = focused;
    World::BroadcastFocus(focused);
    for (auto& fn : E().focusListeners)
        fn(focused);
}

void Engine::SetBackground(bool background) {
    if (E().background == background) return;
    E().background = background;
    World::BroadcastPause(background);
    for (auto& fn : E().backgroundListeners)
        fn(background);
}

// Listeners are never removed, so whatever fn captures must stay valid for later changes.
void Engine::AddFocusListener(std::function<void(bool)> fn) {
    E().focusListeners.push_back(std::move(fn));
}
void Engine::AddBackgroundListener(std::function<void(bool)> fn) {
    E().backgroundListeners.push_back(std::move(fn));
}

bool Engine::InBackground() {
    return E().background;
}

void Engine::SetFrameHook(std::function<void()> beforeFrame) {
    E().frameHook = std::move(beforeFrame);
}

void Engine::SetFrameInterval(double seconds) {
    // A negative interval becomes 0, which the frame pacer takes as no wait.
    E().frameInterval = std::max(0.0, seconds);
}

double Engine::FrameInterval() {
    return E().frameInterval;
}

} // namespace eng
