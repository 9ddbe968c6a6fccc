#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineOptions.h"

/// Everything the command line sets: the engine's options and the app's own (soak, scenario output).
struct CommandLine {
    eng::EngineOptions options;
    bool help = false;
    uint64_t soakFrames = 0, soakSeed = 1;
    long soakMaxGrowthKb = 8192;
    std::string outputDir;        // a scenario's screenshots; empty = <folder of the program>/e2e
    bool refreshPictures = false; // a scenario writes its missing or changed reference pictures
    bool benchStart = false;      // --bench-start: the report's start-up rows only
};

/// The usage text of --help.
extern const char* kCommandLineHelp;

/// Reads flags into `line` (later flags override earlier ones); returns why they are wrong, or nothing.
std::optional<std::string> ParseFlags(const std::vector<std::string>& args, CommandLine& line);

/// The flags of a scenario's first line "# args: ..." (words split at spaces), or none.
std::vector<std::string> ScenarioArgs(const std::string& scenarioText);
