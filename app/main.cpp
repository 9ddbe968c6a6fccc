// Digger Garage: command line, then a window or a headless run.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/automation/Scenario.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Display.h"

#include "app/CommandLine.h"
#include "app/Soak.h"

namespace {

int Usage(const std::string& why) {
    std::fprintf(stderr, "digger-garage: %s\n%s", why.c_str(), kCommandLineHelp);
    return 2;
}

std::filesystem::path ProgramFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path(ec) : exe.parent_path();
}

} // namespace

int RunBenchReport(const eng::EngineOptions& options, bool startOnly);

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    CommandLine line;
    if (auto why = ParseFlags(args, line)) return Usage(*why);
    if (line.help) {
        std::fputs(kCommandLineHelp, stdout);
        return 0;
    }

    std::unique_ptr<eng::ScenarioRunner> runner;
    if (const std::string script = line.options.script; !script.empty()) {
        auto text = eng::Resources::ReadFile(script);
        if (!text) {
            std::fprintf(stderr, "digger-garage: cannot read scenario %s\n", script.c_str());
            return 2;
        }
        // The scenario's own flags first, then the command line's again: a scenario runs the same however
        // it is started, and a flag given by hand still wins.
        CommandLine fromFile;
        if (auto why = ParseFlags(ScenarioArgs(*text), fromFile))
            return Usage(script + ": its \"# args:\" line: " + *why);
        if (!fromFile.options.script.empty())
            return Usage(script + ": its \"# args:\" line names a --script");
        const bool noRenderAsked = line.options.noRender;
        line = fromFile;
        ParseFlags(args, line);
        // A scenario's --no-render skips only the frames nobody sees: run in a window or a web page, where
        // every frame is seen, the scenario is drawn as it plays.
        if (!line.options.headless && !noRenderAsked) line.options.noRender = false;

        std::string error;
        auto steps = eng::ParseScenario(*text, error);
        if (!steps) {
            std::fprintf(stderr, "digger-garage: %s: %s\n", script.c_str(), error.c_str());
            return 1;
        }
        eng::ScenarioFolders folders;
        folders.references = (std::filesystem::path(script).parent_path() / "ref").string();
        folders.output = line.outputDir.empty() ? (ProgramFolder() / "e2e").string() : line.outputDir;
        folders.refreshPictures = line.refreshPictures;
        runner = std::make_unique<eng::ScenarioRunner>(std::move(*steps), folders);
    }
    eng::EngineOptions& o = line.options;
    if (o.noRender && !o.headless) return Usage("--no-render goes with --headless");

    if (o.bench) return RunBenchReport(o, line.benchStart);
    if (line.soakFrames) {
        if (runner) return Usage("--soak-frames and --script do not go together");
        return RunSoak(o, line.soakFrames, line.soakSeed, line.soakMaxGrowthKb);
    }
    // Without a display SDL would draw into memory: a window nobody can see, a game nobody can play.
    if (std::string why; !o.headless && !eng::DisplayFound(why)) {
        std::fprintf(stderr,
                     "digger-garage: no display found (%s); start it on a desktop, or run it without a "
                     "window: digger-garage --headless [--script FILE]\n",
                     why.c_str());
        return 1;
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
