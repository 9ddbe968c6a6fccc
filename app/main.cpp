// Digger Garage: command line, then a window or a headless run.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenario.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

#include "app/Soak.h"

namespace {

const char* kHelp = R"(Usage: digger-garage [options]

  --headless              no window, no sound device, virtual clock at 60 frames per second
  --no-render             with --headless: skip drawing (fastest; screenshots still draw)
  --script FILE           run an automation scenario, then exit (status 0 only if every step passed)
  --data-dir DIR          the persistent folder (default $XDG_DATA_HOME/digger-garage)
  --lang zh|en|NAME       device language (default: from the locale)
  --platform NAME         linux|android|ios|windows|macos: the platform the game believes it runs on
  --screen WxH            screen size in pixels (default 1280x720)
  --safe-area X,Y,W,H     safe area in pixels
  --settings FILE         build settings (default assets/settings.json)
  --log FILE              also write the diagnostic log there
  --assets DIR            the assets folder (default: found next to the executable)
  --scene NAME            first scene (default StartScene)
  --frames N              stop after N frames
  --bench                 print the speed and memory report, then exit
  --soak-frames N         headless soak: N frames of seeded random taps, swipes, holds and drags over the
                          game's scenes; prints the memory curve, fails on escaped exceptions or growth
  --seed S                the soak's random seed (default 1)
  --soak-max-growth KIB   the soak's bound on resident-memory growth (default 8192)
  --help                  this text
)";

bool ParseInts(const std::string& s, char sep, int count, float* out) {
    size_t pos = 0;
    for (int i = 0; i < count; ++i) {
        size_t next = s.find(sep, pos);
        std::string part = s.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
        char* end = nullptr;
        out[i] = std::strtof(part.c_str(), &end);
        if (part.empty() || !end || *end) return false;
        if (i < count - 1 && next == std::string::npos) return false;
        pos = next + 1;
    }
    return true;
}

bool ParseCount(const std::string& s, uint64_t& out) {
    char* end = nullptr;
    if (s.empty() || s[0] == '-') return false;
    out = std::strtoull(s.c_str(), &end, 10);
    return end && *end == '\0';
}

int Usage(const std::string& why) {
    std::fprintf(stderr, "digger-garage: %s\n%s", why.c_str(), kHelp);
    return 2;
}

} // namespace

int RunBenchReport(const eng::EngineOptions& options);

int main(int argc, char** argv) {
    eng::EngineOptions o;
    uint64_t soakFrames = 0, soakSeed = 1;
    long soakMaxGrowthKb = 8192;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            std::fputs(kHelp, stdout);
            return 0;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--no-render") {
            o.noRender = true;
        } else if (a == "--bench") {
            o.bench = true;
        } else if (a == "--soak-frames") {
            if (!value(v) || !ParseCount(v, soakFrames) || soakFrames == 0)
                return Usage("--soak-frames needs a positive number");
        } else if (a == "--seed") {
            if (!value(v) || !ParseCount(v, soakSeed)) return Usage("--seed needs a number");
        } else if (a == "--soak-max-growth") {
            uint64_t kb = 0;
            if (!value(v) || !ParseCount(v, kb)) return Usage("--soak-max-growth needs a size in KiB");
            soakMaxGrowthKb = static_cast<long>(kb);
        } else if (a == "--script") {
            if (!value(o.script)) return Usage("--script needs a file");
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return Usage("--data-dir needs a folder");
        } else if (a == "--lang") {
            if (!value(o.lang)) return Usage("--lang needs a language");
            if (o.lang == "zh") o.lang = "zh_CN";
            if (o.lang == "en") o.lang = "en_US";
        } else if (a == "--platform") {
            if (!value(o.platform)) return Usage("--platform needs a name");
            if (o.platform != "linux" && o.platform != "android" && o.platform != "ios" &&
                o.platform != "windows" && o.platform != "macos")
                return Usage("unknown platform " + o.platform);
        } else if (a == "--screen") {
            float wh[2];
            if (!value(v) || !ParseInts(v, 'x', 2, wh) || wh[0] < 64 || wh[1] < 64)
                return Usage("--screen needs WxH, e.g. 1280x720");
            o.screenWidth = static_cast<int>(wh[0]);
            o.screenHeight = static_cast<int>(wh[1]);
        } else if (a == "--safe-area") {
            float r[4];
            if (!value(v) || !ParseInts(v, ',', 4, r)) return Usage("--safe-area needs X,Y,W,H");
            o.safeAreaSet = true;
            o.safeX = r[0];
            o.safeY = r[1];
            o.safeW = r[2];
            o.safeH = r[3];
        } else if (a == "--settings") {
            if (!value(o.settingsFile)) return Usage("--settings needs a file");
        } else if (a == "--log") {
            if (!value(o.logFile)) return Usage("--log needs a file");
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return Usage("--assets needs a folder");
        } else if (a == "--scene") {
            if (!value(o.firstScene)) return Usage("--scene needs a name");
        } else if (a == "--frames") {
            if (!value(v)) return Usage("--frames needs a number");
            o.maxFrames = std::strtoull(v.c_str(), nullptr, 10);
        } else {
            return Usage("unknown option " + a);
        }
    }
    if (o.noRender && !o.headless) return Usage("--no-render goes with --headless");

    std::unique_ptr<eng::ScenarioRunner> runner;
    if (!o.script.empty()) {
        auto text = eng::Resources::ReadFile(o.script);
        if (!text) {
            std::fprintf(stderr, "digger-garage: cannot read scenario %s\n", o.script.c_str());
            return 2;
        }
        std::string error;
        auto steps = eng::ParseScenario(*text, error);
        if (!steps) {
            std::fprintf(stderr, "digger-garage: %s: %s\n", o.script.c_str(), error.c_str());
            return 1;
        }
        runner = std::make_unique<eng::ScenarioRunner>(std::move(*steps));
    }

    if (o.bench) return RunBenchReport(o);
    if (soakFrames) {
        if (runner) return Usage("--soak-frames and --script do not go together");
        return RunSoak(o, soakFrames, soakSeed, soakMaxGrowthKb);
    }

    eng::Engine::Init(o);
    if (!eng::SceneManager::LoadSceneNow(o.firstScene)) {
        eng::Log::Error("the first scene \"" + o.firstScene + "\" could not be loaded; starting empty");
        eng::World::SetActiveScene(eng::World::CreateScene(o.firstScene));
    }
    if (runner) runner->Install();
    int code = eng::Engine::Run();
    eng::Engine::Shutdown();
    return code;
}
