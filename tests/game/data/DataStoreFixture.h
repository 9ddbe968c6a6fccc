#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/store/SaveStore.h"
#include "support/EngineTest.h"

/// A fresh installation per test: an empty persistent folder, and an assets folder of our own whose
/// shared Text folder holds the configuration texts a test writes (or the game's own, copied in).
class DataStoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "dg-data-XXXXXX").string();
        _tmp = ::mkdtemp(pattern.data());
        _gameAssets = eng::Resources::AssetsRoot();
        StartRun();
        eng::Resources::SetAssetsRoot(_tmp / "assets");
        eng::Log::ClearCaptured();
    }
    void TearDown() override {
        eng::SaveStore::Flush();
        eng::Resources::SetAssetsRoot(_gameAssets);
        std::filesystem::remove_all(_tmp);
    }

    /// Starts the engine (again) on the same persistent folder: a restart of the game.
    void StartRun() {
        eng::SaveStore::Flush(); // as the quit of the run before does
        auto o = testsupport::HeadlessOptions();
        o.dataDir = (_tmp / "data").string();
        const std::filesystem::path assets = eng::Resources::AssetsRoot();
        eng::Engine::Init(o);
        eng::Resources::SetAssetsRoot(assets);
    }
    /// Writes the shared configuration text `name`.
    void WriteText(const std::string& name, const std::string& json) {
        std::filesystem::path file = _tmp / "assets" / "Resources" / "ShareScene" / "Text" / (name + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
        eng::Resources::ClearCache();
    }
    /// Copies the game's own configuration text `name` into the test's assets.
    void UseGameText(const std::string& name) {
        std::filesystem::path from = _gameAssets / "Resources" / "ShareScene" / "Text" / (name + ".json");
        std::ifstream in(from);
        WriteText(name, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    /// The configuration folder of the save store.
    std::filesystem::path ConfigFolder() const { return _tmp / "data" / "IOS" / "config"; }
    bool SaveFileExists(const std::string& tag) const {
        eng::SaveStore::Flush();
        return std::filesystem::exists(ConfigFolder() / ("&tag=" + tag + "PlayerInfo.txt"));
    }

    std::filesystem::path _tmp;
    std::filesystem::path _gameAssets;
};
