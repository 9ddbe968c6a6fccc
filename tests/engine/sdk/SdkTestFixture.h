#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "support/EngineTest.h"

// A headless engine that believes it runs on a phone, with a fresh persistent folder and a 0.5 s ad load
// delay.
class SdkTest : public ::testing::Test {
protected:
    void SetUp() override { Start("android"); }
    void TearDown() override {
        eng::Engine::Shutdown();
        std::filesystem::remove_all(dataDir);
    }
    void Start(const std::string& platform) {
        dataDir = std::filesystem::temp_directory_path() / ("dg-sdk-test-" + std::to_string(getpid()));
        auto o = testsupport::HeadlessOptions();
        o.platform = platform;
        o.dataDir = dataDir.string();
        eng::Engine::Init(o);
        eng::Settings::Set("simulatedAds.loadDelay", 0.5);
        eng::Settings::Set("simulatedAds.fail", false);
        eng::Settings::Set("simulatedAds.autoClose", 3);
    }
    /// Runs frames covering `seconds` of the virtual clock (60 frames a second).
    static void RunFor(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            eng::Engine::Frame();
    }
    std::filesystem::path dataDir;
};
