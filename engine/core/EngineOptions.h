#pragma once
#include <cstdint>
#include <string>

namespace eng {

/// What the command line (or a test) sets up. See `digger-garage --help`.
struct EngineOptions {
    bool headless = false; // no window, no sound device, virtual clock
    bool noRender = false; // with headless: skip drawing
    std::string script;    // automation scenario to run, then exit
    std::string dataDir;   // persistent folder; empty = $XDG_DATA_HOME/digger-garage
    std::string cacheDir;  // rasterised pictures; empty = $XDG_CACHE_HOME/digger-garage, none when headless
    std::string lang;      // zh | en | a system language name; empty = from the locale
    std::string platform;  // linux | android | ios | windows | macos; empty = the real one
    int screenWidth = 1280;
    int screenHeight = 720;
    bool safeAreaSet = false;
    float safeX = 0, safeY = 0, safeW = 0, safeH = 0;
    std::string settingsFile; // empty = assets/settings.json
    std::string logFile;
    std::string assetsDir; // empty = found next to the executable
    std::string firstScene = "StartScene";
    int fps = 60;           // virtual frames per second in headless runs
    bool bench = false;     // print the speed report and exit
    uint64_t maxFrames = 0; // stop after this many frames (0 = no limit)
    std::string frameTimesFile; // each frame's time written there at the end; empty = not measured
};

} // namespace eng
