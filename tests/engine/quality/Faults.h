#pragma once
#include <string>

#include "engine/quality/GameProcess.h"

namespace quality {

/// The play a faulty environment must still allow: the start screen shows its start button, and a tap
/// leads through the loading transition to the assembly screen.
inline const char* kStartToAssembly = "frames 5\n"
                                      "wait 3\n"
                                      "expect-shown StartBtn\n"
                                      "tap-object StartBtn\n"
                                      "wait 6\n"
                                      "expect-shown AssemblePanel\n";

/// Writes a scenario into `dir` (readable by every user) and returns its path.
inline std::string ScenarioIn(const std::string& dir, const std::string& text = kStartToAssembly) {
    std::string path = dir + "/play.scn";
    WriteFile(path, text);
    return path;
}

} // namespace quality
