#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "engine/sdk/SimulatedAnalyticsKit.h"
#include "support/EngineTest.h"

// A screen size in pixels and, when `safeSet`, its safe area.
struct Screen {
    int width = 1920, height = 1080;
    bool safeSet = false;
    float safeX = 0, safeY = 0, safeW = 0, safeH = 0;
};

// A headless engine on a chosen platform and screen, with a fresh persistent folder and quick simulated
// ads (0.5 s to load, 1 s until a shown ad closes itself).
class ServicesTest : public ::testing::Test {
protected:
    void TearDown() override {
        eng::Engine::Shutdown();
        std::filesystem::remove_all(dataDir);
    }
    void Start(const std::string& platform) { Start(platform, Screen{}); }
    void Start(const std::string& platform, Screen screen) {
        if (started) eng::Engine::Shutdown();
        started = true;
        dataDir = std::filesystem::temp_directory_path() / ("dg-services-test-" + std::to_string(getpid()));
        std::filesystem::remove_all(dataDir);
        auto o = testsupport::HeadlessOptions();
        o.platform = platform;
        o.dataDir = dataDir.string();
        o.screenWidth = screen.width;
        o.screenHeight = screen.height;
        o.safeAreaSet = screen.safeSet;
        o.safeX = screen.safeX, o.safeY = screen.safeY, o.safeW = screen.safeW, o.safeH = screen.safeH;
        eng::Engine::Init(o);
        eng::Settings::Set("simulatedAds.loadDelay", 0.5);
        eng::Settings::Set("simulatedAds.fail", false);
        eng::Settings::Set("simulatedAds.autoClose", 1);
    }
    /// Runs frames covering `seconds` of the virtual clock (60 frames a second).
    static void RunFor(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            eng::Engine::Frame();
    }
    /// The analytics events recorded so far, oldest first.
    static std::vector<std::string> Events() {
        std::vector<std::string> events;
        std::ifstream in(eng::SimulatedAnalyticsKit::FilePath());
        for (std::string line; std::getline(in, line);)
            events.push_back(nlohmann::json::parse(line)["event"].get<std::string>());
        return events;
    }
    std::filesystem::path dataDir;
    bool started = false;
};
