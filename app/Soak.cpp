// The soak run (--soak-frames N --seed S): seeded random taps, swipes, holds and drags over the whole game,
// headless, with the scenes of the play flow visited in turn; memory is sampled at checkpoints and the run
// fails when an exception escapes a frame or resident memory keeps growing.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/Soak.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace {

struct Memory {
    long rssKb = -1;
    long peakKb = -1;
};

Memory ReadMemory() {
    Memory m;
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") status >> m.rssKb;
        if (key == "VmHWM:") status >> m.peakKb;
    }
    return m;
}

/// The scenes the soak visits in turn: the start scene, then every level scene the game ships.
std::vector<std::string> SoakScenes(const std::string& first) {
    std::vector<std::string> scenes{first};
    std::error_code ec;
    std::vector<std::string> levels;
    for (const auto& entry :
         std::filesystem::directory_iterator(eng::Resources::AssetsRoot() / "Scenes", ec)) {
        std::string name = entry.path().stem().string();
        if (entry.path().extension() == ".json" && name.ends_with("BattleScene")) levels.push_back(name);
    }
    // Play order rather than directory order.
    const std::vector<std::string> order{"FirstBattleScene", "SecondBattleScene", "ThirdBattleScene",
                                         "FourthBattleScene"};
    std::sort(levels.begin(), levels.end(), [&](const std::string& a, const std::string& b) {
        auto ia = std::find(order.begin(), order.end(), a), ib = std::find(order.begin(), order.end(), b);
        return ia != ib ? ia < ib : a < b;
    });
    for (auto& l : levels)
        if (l != first) scenes.push_back(l);
    return scenes;
}

/// Seeded pointer input: one gesture at a time, each spread over frames. Uses the raw generator output
/// only (no standard distributions), so a seed gives the same run with any standard library.
class SoakInput {
public:
    explicit SoakInput(uint64_t seed) : _rng(seed) {}

    /// Feeds this frame's pointer events.
    void BeforeFrame() {
        if (_left == 0) Begin();
        --_left;
        switch (_kind) {
        case Kind::Idle:
            break;
        case Kind::Tap:
        case Kind::Hold:
            if (_left == 0) Release();
            break;
        case Kind::Move: {
            float t = 1.0f - static_cast<float>(_left) / static_cast<float>(_length);
            _x = _fromX + (_toX - _fromX) * t;
            _y = _fromY + (_toY - _fromY) * t;
            eng::Input::FeedPointer(0, _x, _y, true);
            if (_left == 0) Release();
            break;
        }
        case Kind::Wander:
            _x = Clamp(_x + Range(-40, 40), 0, Width());
            _y = Clamp(_y + Range(-40, 40), 0, Height());
            eng::Input::FeedPointer(0, _x, _y, true);
            if (_left == 0) Release();
            break;
        }
    }

    /// Lets go of a held pointer (before a scene change, so no press spans two scenes).
    void Interrupt() {
        if (_left > 0 && _kind != Kind::Idle) Release();
        _left = 0;
    }

    uint64_t gestures() const { return _gestures; }

private:
    enum class Kind { Idle, Tap, Hold, Move, Wander };

    uint32_t Next() { return static_cast<uint32_t>(_rng()); }
    /// A value in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Next() >> 8) / 16777216.0f; }
    int Frames(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }
    static float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi - 1); }
    static float Width() { return static_cast<float>(eng::Platform::ScreenWidth()); }
    static float Height() { return static_cast<float>(eng::Platform::ScreenHeight()); }

    void RandomPoint(float& x, float& y) {
        x = Range(0, Width());
        y = Range(0, Height());
    }

    enum class Want { Any, DragSource, DropTarget };

    /// Whether the element's object or one of its near ancestors takes the wanted pointer events (events
    /// bubble up to the first handler).
    static bool Handles(eng::GameObject* go, Want want) {
        if (want == Want::Any) return true;
        for (int depth = 0; go && depth < 4; ++depth) {
            for (const auto& c : go->components()) {
                if (want == Want::DragSource && dynamic_cast<eng::IBeginDragHandler*>(c.get())) return true;
                if (want == Want::DropTarget && dynamic_cast<eng::IDropHandler*>(c.get())) return true;
            }
            eng::Transform* parent = go->transform()->parent();
            go = parent ? parent->gameObject() : nullptr;
        }
        return false;
    }

    /// The centre of a random on-screen UI element that takes pointer hits (buttons, part pictures,
    /// slots), so that taps and drags reach the game's controls far more often than blind ones would.
    bool TargetPoint(float& x, float& y, Want want = Want::Any) {
        _targets.clear();
        for (eng::Graphic* g : eng::Graphic::Enabled()) {
            if (!g->raycastTarget() || !g->gameObject()->activeInHierarchy()) continue;
            eng::Vec2 c[4];
            g->WindowCorners(c);
            eng::Vec2 mid{(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
            if (mid.x < 0 || mid.y < 0 || mid.x >= Width() || mid.y >= Height()) continue;
            if (Handles(g->gameObject(), want)) _targets.push_back({g, mid});
        }
        if (_targets.empty()) return false;
        const Target& t = _targets[Next() % _targets.size()];
        x = t.point.x;
        y = t.point.y;
        return true;
    }

    void Press(float x, float y) {
        _x = x;
        _y = y;
        eng::Input::FeedPointer(0, x, y, true);
    }
    void Release() { eng::Input::FeedPointer(0, _x, _y, false); }

    void Begin() {
        ++_gestures;
        uint32_t pick = Next() % 100;
        float x, y;
        if (pick < 20) {
            _kind = Kind::Idle;
            _length = Frames(1, 40);
        } else if (pick < 45) {
            _kind = Kind::Tap;
            if (!TargetPoint(x, y)) RandomPoint(x, y);
            Press(x, y);
            _length = Frames(1, 4);
        } else if (pick < 55) {
            _kind = Kind::Tap;
            RandomPoint(x, y);
            Press(x, y);
            _length = Frames(1, 4);
        } else if (pick < 70) {
            // Holding a half of the screen drives the vehicle in a level.
            _kind = Kind::Hold;
            RandomPoint(x, y);
            Press(x, y);
            _length = Frames(10, 240);
        } else if (pick < 82) {
            _kind = Kind::Move; // a swipe: fast and straight
            RandomPoint(_fromX, _fromY);
            float d = Range(250, 700);
            switch (Next() % 4) {
            case 0:
                _toX = _fromX + d, _toY = _fromY;
                break;
            case 1:
                _toX = _fromX - d, _toY = _fromY;
                break;
            case 2:
                _toX = _fromX, _toY = _fromY + d;
                break;
            default:
                _toX = _fromX, _toY = _fromY - d;
                break;
            }
            _toX = Clamp(_toX, 0, Width());
            _toY = Clamp(_toY, 0, Height());
            Press(_fromX, _fromY);
            _length = Frames(3, 10);
        } else if (pick < 94) {
            _kind = Kind::Move; // a drag from a draggable element onto a drop target (parts onto slots)
            if (!TargetPoint(_fromX, _fromY, Want::DragSource) && !TargetPoint(_fromX, _fromY))
                RandomPoint(_fromX, _fromY);
            if (!TargetPoint(_toX, _toY, Want::DropTarget) && !TargetPoint(_toX, _toY))
                RandomPoint(_toX, _toY);
            Press(_fromX, _fromY);
            _length = Frames(8, 40);
        } else {
            _kind = Kind::Wander;
            RandomPoint(x, y);
            Press(x, y);
            _length = Frames(10, 120);
        }
        _left = _length;
    }

    std::mt19937_64 _rng;
    Kind _kind = Kind::Idle;
    int _length = 0, _left = 0;
    float _x = 0, _y = 0, _fromX = 0, _fromY = 0, _toX = 0, _toY = 0;
    uint64_t _gestures = 0;
    struct Target {
        eng::Graphic* graphic;
        eng::Vec2 point;
    };
    std::vector<Target> _targets; // scratch, kept to avoid allocating every gesture
};

/// Tallies warning and error lines by text, and empties the in-memory log so that it does not grow.
class LogTally {
public:
    void Drain() {
        const std::string& text = eng::Log::Captured();
        size_t pos = 0;
        while (pos < text.size()) {
            size_t end = text.find('\n', pos);
            if (end == std::string::npos) end = text.size();
            std::string_view line(text.data() + pos, end - pos);
            if (line.starts_with("[error] ") || line.starts_with("[warning] ")) {
                auto it = _lines.find(std::string(line));
                if (it != _lines.end())
                    ++it->second;
                else if (_lines.size() < kMaxDistinct)
                    _lines.emplace(line, 1);
                else
                    ++_other;
            }
            pos = end + 1;
        }
        eng::Log::ClearCaptured();
    }

    void Print() const {
        std::printf("[soak] distinct warning and error lines: %zu\n", _lines.size());
        for (const auto& [line, count] : _lines)
            std::printf("[soak] %6d x %s\n", count, line.c_str());
        if (_other) std::printf("[soak] %6d x (other lines past the first %zu)\n", _other, kMaxDistinct);
    }

private:
    static constexpr size_t kMaxDistinct = 200;
    std::map<std::string, int, std::less<>> _lines;
    int _other = 0;
};

} // namespace

int RunSoak(const eng::EngineOptions& options, uint64_t frames, uint64_t seed, long maxGrowthKb) {
    eng::EngineOptions o = options;
    o.headless = true;
    o.maxFrames = 0; // the soak counts its own frames
    eng::Log::SetEchoToStderr(false);
    eng::Engine::Init(o);
    std::vector<std::string> scenes = SoakScenes(o.firstScene);
    if (!eng::SceneManager::LoadSceneNow(scenes[0])) {
        std::fprintf(stderr, "digger-garage: soak: the scene %s could not be loaded\n", scenes[0].c_str());
        return 2;
    }

    SoakInput input(seed);
    LogTally tally;
    eng::Engine::SetFrameHook([&input] { input.BeforeFrame(); });
    const uint64_t interval = std::max<uint64_t>(1, std::min<uint64_t>(10000, frames / 10));
    std::printf("[soak] %llu frames, seed %llu, checkpoint every %llu frames, scenes:",
                static_cast<unsigned long long>(frames), static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(interval));
    for (auto& s : scenes)
        std::printf(" %s", s.c_str());
    std::printf("\n[soak] %10s %-20s %10s %10s %8s\n", "frame", "scene", "RSS KiB", "peak KiB", "objects");

    std::vector<long> rss; // at each checkpoint
    size_t sceneIndex = 0;
    int code = 0;
    for (uint64_t frame = 1; frame <= frames; ++frame) {
        try {
            eng::Engine::Frame();
        } catch (const std::exception& e) {
            std::printf("[soak] FAIL: an exception escaped frame %llu: %s\n",
                        static_cast<unsigned long long>(frame), e.what());
            code = 1;
            break;
        } catch (...) {
            std::printf("[soak] FAIL: an exception escaped frame %llu\n",
                        static_cast<unsigned long long>(frame));
            code = 1;
            break;
        }
        if (eng::Engine::QuitRequested()) {
            std::printf("[soak] FAIL: the game asked to quit at frame %llu\n",
                        static_cast<unsigned long long>(frame));
            code = 1;
            break;
        }
        if (frame % 1000 == 0) tally.Drain();
        if (frame % interval == 0) {
            Memory m = ReadMemory();
            rss.push_back(m.rssKb);
            int objects = 0;
            eng::World::Visit([&objects](eng::GameObject*) { return ++objects, false; });
            eng::Scene* active = eng::World::ActiveScene();
            std::printf("[soak] %10llu %-20s %10ld %10ld %8d\n", static_cast<unsigned long long>(frame),
                        active ? active->name().c_str() : "-", m.rssKb, m.peakKb, objects);
            std::fflush(stdout);
            // Visit the next scene of the cycle; the game's own flow may also have moved on by itself.
            input.Interrupt();
            sceneIndex = (sceneIndex + 1) % scenes.size();
            eng::SceneManager::LoadScene(scenes[sceneIndex]);
        }
    }
    tally.Drain();
    tally.Print();

    // Flat memory: the second half of the checkpoints (the same scenes visited again) may not sit more than
    // the bound above the first half.
    if (code == 0 && rss.size() >= 4) {
        size_t half = rss.size() / 2;
        long first = *std::max_element(rss.begin(), rss.begin() + static_cast<long>(half));
        long second = *std::max_element(rss.begin() + static_cast<long>(half), rss.end());
        std::printf(
            "[soak] resident memory: first half peak %ld KiB, second half peak %ld KiB, growth %ld KiB "
            "(bound %ld KiB)\n",
            first, second, second - first, maxGrowthKb);
#if defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer keeps freed memory in quarantine, so resident memory grows by design there.
        const bool enforce = false;
#else
        const bool enforce = true;
#endif
        if (second - first > maxGrowthKb) {
            std::printf("[soak] %s: resident memory grew beyond the bound\n",
                        enforce ? "FAIL" : "note (sanitizer build)");
            if (enforce) code = 1;
        }
    }
    std::printf("[soak] %s after %llu gestures\n", code == 0 ? "passed" : "failed",
                static_cast<unsigned long long>(input.gestures()));
    eng::Engine::SetFrameHook(nullptr);
    eng::Engine::Shutdown();
    return code;
}
