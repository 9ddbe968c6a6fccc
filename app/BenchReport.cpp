// The --bench report: start-up, per-scene frame costs against a bare Box2D step of the same bodies, drawn
// frames at 1920x1080 in the software renderer, scene builds, save-store latency and peak memory, all
// measured in this one process.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/AllocationCount.h"
#include "app/BareWorld.h"
#include "app/BenchProbes.h"
#include "app/DrawFloor.h"
#include "engine/core/Engine.h"
#include "engine/core/FirstUses.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ProcessAge.h"
#include "engine/store/SaveKey.h"
#include "engine/store/SaveStore.h"
#include "game/screens/LevelLauncher.h"

namespace {
using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

long StatusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == field) {
            long kb = 0;
            status >> kb;
            return kb;
        }
    }
    return -1;
}

/// Starts the high-water mark of resident memory again from what is resident now (Linux: "5" into
/// clear_refs), so that each scene's peak is its own. The whole run's peak is kept by the caller.
long g_runPeakKb = 0;
void ResetPeak() {
    g_runPeakKb = std::max(g_runPeakKb, StatusKb("VmHWM:"));
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// The level scenes the game ships, in play order, then the vehicle test scene when there is one.
std::vector<std::string> LevelScenes() {
    std::vector<std::string> scenes;
    for (const char* name :
         {"FirstBattleScene", "SecondBattleScene", "ThirdBattleScene", "FourthBattleScene", "TestDrive"})
        if (std::filesystem::exists(eng::Resources::AssetsRoot() / "Scenes" / (std::string(name) + ".json")))
            scenes.emplace_back(name);
    return scenes;
}

struct SceneFigures {
    std::string name;
    bool loaded = false;
    double loadMs = 0;
    int bodies = 0, fixtures = 0, joints = 0;
    double frameMs = 0; // a whole drawn frame
    double drawMs = 0;  // its draw phase
    double fixedMs = 0; // its systems' fixed steps (physics step, sync and contact callbacks), per frame
    double bareMs = 0;  // a bare Box2D world of the same bodies, the same steps, per frame
    double stepsPerFrame = 0;
    int awake = 0, bareAwake = 0; // bodies awake at the end, engine and copy
    // Heap allocations per measured frame (-1: not counted): over the steady frames (those in which the
    // engine made nothing on its first use: no picture loaded, copied at a new size or text laid out, no
    // sound or armature loaded), and over every frame, first uses included.
    double newsPerFrame = 0, mallocsPerFrame = 0;
    double newsWithFirstUses = 0, mallocsWithFirstUses = 0;
    int steadyFrames = 0, frames = 0;
    DrawFigures draw;     // the frame drawn again by the engine and by its draw floor, interleaved
    long gamePeakKb = 0;  // peak resident from the scene's load to its last measured frame
    long floorPeakKb = 0; // the same with the draw floor's copies (the yardstick's own memory)
};

/// Loads a scene, lets it settle, then measures `frames` frames; in levels (`drive`) the driving screen
/// opens as when a level is played, and a held touch on the right half of the screen drives the vehicle.
SceneFigures MeasureScene(const std::string& name, bool drive, int frames) {
    SceneFigures s;
    s.name = name;
    ResetPeak();
    auto t0 = Clock::now();
    s.loaded = eng::SceneManager::LoadSceneNow(name);
    s.loadMs = MsSince(t0);
    if (!s.loaded) return s;
    if (drive) LevelLauncher::OpenLevelScreen();
    const float x = static_cast<float>(eng::Platform::ScreenWidth()) * 0.75f;
    const float y = static_cast<float>(eng::Platform::ScreenHeight()) * 0.5f;
    for (int i = 0; i < 60; ++i)
        eng::Engine::Frame();

    // The vehicle starts driving, then its world is copied (motor values as they are while driving) and
    // the copy is stepped in lock-step with the engine: as many steps after each frame as the engine took.
    for (int i = 0; drive && i < 30; ++i) {
        eng::Input::FeedPointer(0, x, y, true);
        eng::Engine::Frame();
    }
    BareWorld bare(eng::PhysicsWorld2D::Get().world());
    s.bodies = bare.bodies();
    s.fixtures = bare.fixtures();
    s.joints = bare.joints();
    BenchProbes::Reset();
    BenchProbes::SetEnabled(true);
    double total = 0, bareTotal = 0;
    uint64_t stepped = 0;
    long news = 0, mallocs = 0, steadyNews = 0, steadyMallocs = 0; // during the engine's frames only
    for (int i = 0; i < frames; ++i) {
        const long news0 = alloc_count::NewCalls(), mallocs0 = alloc_count::MallocCalls();
        const uint64_t firstUses = eng::FirstUses::Total();
        if (drive) eng::Input::FeedPointer(0, x, y, true);
        t0 = Clock::now();
        eng::Engine::Frame();
        total += MsSince(t0);
        const long frameNews = alloc_count::NewCalls() - news0,
                   frameMallocs = alloc_count::MallocCalls() - mallocs0;
        news += frameNews;
        mallocs += frameMallocs;
        if (eng::FirstUses::Total() == firstUses) {
            ++s.steadyFrames;
            steadyNews += frameNews;
            steadyMallocs += frameMallocs;
        }
        t0 = Clock::now();
        for (; stepped < BenchProbes::FixedSteps(); ++stepped)
            bare.Step(0.02f);
        bareTotal += MsSince(t0);
    }
    const bool counting = alloc_count::NewCalls() >= 0;
    s.frames = frames;
    const double steady = std::max(1, s.steadyFrames);
    s.newsPerFrame = counting ? static_cast<double>(steadyNews) / steady : -1;
    s.mallocsPerFrame = counting ? static_cast<double>(steadyMallocs) / steady : -1;
    s.newsWithFirstUses = counting ? static_cast<double>(news) / frames : -1;
    s.mallocsWithFirstUses = counting ? static_cast<double>(mallocs) / frames : -1;
    s.awake = AwakeBodies(eng::PhysicsWorld2D::Get().world());
    s.bareAwake = bare.awakeBodies();
    BenchProbes::SetEnabled(false);
    s.gamePeakKb = StatusKb("VmHWM:");
    s.draw = MeasureDrawFloor(15);
    s.floorPeakKb = StatusKb("VmHWM:");
    if (drive) {
        eng::Input::FeedPointer(0, x, y, false);
        eng::Engine::Frame();
    }
    uint64_t steps = BenchProbes::FixedSteps();
    s.frameMs = total / frames;
    s.drawMs = BenchProbes::DrawSeconds() * 1000.0 / frames;
    s.fixedMs = BenchProbes::FixedStepSeconds() * 1000.0 / frames;
    s.stepsPerFrame = static_cast<double>(steps) / frames;

    s.bareMs = bareTotal / frames;
    return s;
}

/// Allocations per frame, or "not counted" in builds without the counting allocator.
std::string PerFrame(double n) {
    if (n < 0) return "not counted";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", n);
    return buf;
}

std::string Ratio(double a, double b) {
    if (b < 1e-4) return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1fx", a / b);
    return buf;
}

struct Latency {
    double firstMs = 0, medianMs = 0;
};

Latency Median(std::vector<double>& samples, double first) {
    std::sort(samples.begin(), samples.end());
    return {first, samples.empty() ? 0 : samples[samples.size() / 2]};
}

/// Save and load of a small encrypted value in the persistent folder. A save's time on the main thread (it
/// is queued for the writer) beside the same save waited for until it is on disk; the first save includes
/// the key derivation (once per run and password), unless the launch's warm-up has made it already.
void MeasureStore(Latency& save, Latency& durable, Latency& load) {
    const std::string key = eng::Platform::PersistentDataPath() +
                            "/&tag=BenchPlayerInfo.txt?encrypt=true&password=" +
                            eng::SaveKey::EncodePassword(eng::Settings::SavePassword());
    std::vector<double> saves, durables, loads;
    auto t0 = Clock::now();
    eng::SaveStore::Save(key, "Body03,Wheel02,Wheel02,Arm01,SArm02,Bucket01");
    double first = MsSince(t0);
    eng::SaveStore::Flush();
    double firstDurable = MsSince(t0);
    for (int i = 0; i < 100; ++i) {
        t0 = Clock::now();
        eng::SaveStore::Save(key, static_cast<int32_t>(i));
        saves.push_back(MsSince(t0));
        eng::SaveStore::Flush();
        durables.push_back(MsSince(t0));
    }
    save = Median(saves, first);
    durable = Median(durables, firstDurable);
    t0 = Clock::now();
    eng::SaveStore::Load<int32_t>(key);
    first = MsSince(t0);
    for (int i = 0; i < 100; ++i) {
        t0 = Clock::now();
        eng::SaveStore::Load<int32_t>(key);
        loads.push_back(MsSince(t0));
    }
    load = Median(loads, first);
    eng::SaveStore::DeleteKey(key);
}

} // namespace

int RunBenchReport(const eng::EngineOptions& options, bool startOnly) {
    const double atMain = eng::ProcessAgeMs();
    auto t0 = Clock::now();
    eng::EngineOptions o = options;
    o.headless = true;
    o.noRender = false;
    o.screenWidth = 1920;
    o.screenHeight = 1080;
    o.maxFrames = 0;
    // Throw-away persistent and cache folders unless they are given, so the report never touches real
    // saves and measures a first start (an empty picture cache).
    std::string tempData, tempCache;
    auto tempFolder = [](const char* name, std::string& folder, std::string& temp) {
        if (!folder.empty()) return;
        std::string pattern = (std::filesystem::temp_directory_path() / name).string();
        if (::mkdtemp(pattern.data())) temp = folder = pattern;
    };
    tempFolder("dg-bench-XXXXXX", o.dataDir, tempData);
    tempFolder("dg-bench-cache-XXXXXX", o.cacheDir, tempCache);
    eng::Log::SetEchoToStderr(false);
    eng::Engine::Init(o);
    const double initMs = MsSince(t0);
    auto tLoad = Clock::now();
    bool startLoaded = eng::SceneManager::LoadSceneNow(o.firstScene);
    const double startLoadMs = MsSince(tLoad);
    auto tFrame = Clock::now();
    eng::Engine::Frame();
    const double firstFrameMs = MsSince(tFrame);
    const double startToFirstFrame = eng::ProcessAgeMs();
    const long rssAfterStart = StatusKb("VmRSS:");

    std::printf("Digger Garage speed and memory report (headless; software renderer at 1920x1080)\n\n");
    std::printf("| start-up | ms |\n|---|---|\n");
    std::printf("| process start to main() (loader, static set-up; +-10 ms) | %.0f |\n", atMain);
    std::printf("| engine set-up (settings, platform, systems) | %.1f |\n", initMs);
    std::printf("| %s load (LoadSceneNow)%s | %.1f |\n", o.firstScene.c_str(), startLoaded ? "" : " FAILED",
                startLoadMs);
    std::printf("| first frame (drawn) | %.1f |\n", firstFrameMs);
    std::printf("| **process start to the first frame of the start screen** (+-10 ms) | **%.0f** |\n\n",
                startToFirstFrame);
    std::fflush(stdout);

    auto finish = [&] {
        std::fflush(stdout);
        eng::Engine::Shutdown();
        for (const std::string& temp : {tempData, tempCache}) {
            std::error_code ec;
            if (!temp.empty()) std::filesystem::remove_all(temp, ec);
        }
        return startLoaded ? 0 : 1;
    };
    if (startOnly) {
        std::printf("| memory | KiB |\n|---|---|\n| resident after the first frame | %ld |\n| peak resident "
                    "(VmHWM) | %ld |\n",
                    rssAfterStart, StatusKb("VmHWM:"));
        return finish();
    }

    std::vector<SceneFigures> scenes;
    scenes.push_back(MeasureScene(o.firstScene, false, 120));
    scenes.front().name += " (loaded again)";
    for (const std::string& level : LevelScenes())
        scenes.push_back(MeasureScene(level, true, 300));
    Latency save, durable, load;
    MeasureStore(save, durable, load);
    const long peakKb = std::max(g_runPeakKb, StatusKb("VmHWM:"));
    long gamePeakKb = 0;
    for (const SceneFigures& s : scenes)
        gamePeakKb = std::max(gamePeakKb, s.gamePeakKb);

    std::printf("| scene | load ms | bodies/fixtures/joints (awake: engine, copy) | frame, logic+physics ms "
                "| of it physics ms | bare "
                "Box2D ms | ratio (physics) | drawn frame ms | of it drawing ms |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    std::vector<std::string> drawRows;
    for (const SceneFigures& s : scenes) {
        if (!s.loaded) {
            std::printf("| %s | could not be loaded | | | | | | | |\n", s.name.c_str());
            continue;
        }
        double logic = s.frameMs - s.drawMs;
        std::printf("| %s | %.1f | %d/%d/%d (%d, %d) | %.3f | %.3f | %.3f | %s (%s) | %.2f | %.2f |\n",
                    s.name.c_str(), s.loadMs, s.bodies, s.fixtures, s.joints, s.awake, s.bareAwake, logic,
                    s.fixedMs, s.bareMs, Ratio(logic, s.bareMs).c_str(), Ratio(s.fixedMs, s.bareMs).c_str(),
                    s.frameMs, s.drawMs);
        char row[320];
        std::snprintf(row, sizeof row,
                      "| %s | %d | %.1f | %.2f | %.2f | %s | %s | %s | %d of %d | %s / %s |\n",
                      s.name.c_str(), s.draw.draws, s.draw.screens, s.draw.engineMs, s.draw.floorMs,
                      Ratio(s.draw.engineMs, s.draw.floorMs).c_str(), PerFrame(s.newsPerFrame).c_str(),
                      PerFrame(s.mallocsPerFrame).c_str(), s.steadyFrames, s.frames,
                      PerFrame(s.newsWithFirstUses).c_str(), PerFrame(s.mallocsWithFirstUses).c_str());
        drawRows.emplace_back(row);
    }
    std::printf(
        "\n| drawn 1920x1080 frame | draws | screens of pixels | engine ms | draw floor ms (bare SDL) | "
        "ratio | operator new per frame | malloc per frame (all) | steady frames (no first use) | first uses "
        "included: operator new / malloc per frame |\n|---|---|---|---|---|---|---|---|---|---|\n");
    for (const std::string& row : drawRows)
        std::printf("%s", row.c_str());
    std::printf("\nAllocations per frame: operator new (ours, the standard library's included) and every "
                "malloc, calloc and realloc (SDL's and the other libraries' too), over the steady frames: "
                "those in which the engine made nothing on its first use (a picture loaded or copied at a "
                "new size, text laid out or rendered, a sound or an armature loaded).\n");
    std::printf("\nFixed steps of 0.02 s at 60 frames per second: %.2f per frame. Ratio: the engine's frame "
                "(logic and physics, no drawing) over a bare b2World step of the same bodies.\n\n",
                scenes.empty() ? 0.0 : scenes.back().stepsPerFrame);
    std::printf("| save store | first ms | median ms |\n|---|---|---|\n");
    std::printf("| save (encrypted), time on the main thread | %.2f | %.3f |\n", save.firstMs, save.medianMs);
    std::printf("| save (encrypted) until durable on disk (writer thread) | %.2f | %.3f |\n", durable.firstMs,
                durable.medianMs);
    std::printf("| load (encrypted) | %.2f | %.3f |\n\n", load.firstMs, load.medianMs);
    std::printf("| memory | KiB |\n|---|---|\n| resident after the first frame | %ld |\n", rssAfterStart);
    for (const SceneFigures& s : scenes)
        if (s.loaded)
            std::printf(
                "| peak resident in %s: the game's frames / with the draw floor's copies | %ld / %ld |\n",
                s.name.c_str(), s.gamePeakKb, s.floorPeakKb);
    std::printf("| **peak resident of the game's frames, any scene** | **%ld** |\n", gamePeakKb);
    std::printf("| peak resident of the whole report (VmHWM; the draw floors' copies included) | %ld |\n",
                peakKb);
    return finish();
}
