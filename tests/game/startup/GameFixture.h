#pragma once
// The game from its first scene: a temporary assets folder that mirrors the game's own content (links to
// the real files, so a test may replace a single template, text or scene), a fresh persistent folder, the
// recording sound backend, and the device language and platform a test asks for.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/net/WebClient.h"
#include "engine/store/SaveStore.h"
#include "engine/tween/Tweens.h"
#include "game/framework/MsgCenter.h"
#include "support/EngineTest.h"
#include "support/TestHttpsServer.h"

class GameFixture : public testsupport::EngineTest {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "dg-game-XXXXXX").string();
        _tmp = ::mkdtemp(pattern.data());
        const fs::path real = fs::path(DG_SOURCE_DIR) / "assets";
        _assets = _tmp / "assets";
        // Folders a test may add to are real folders of links; the rest link whole.
        for (const char* dir : {"Scenes", "Resources/ShareScene/UIPrefab", "Resources/ShareScene/Text"}) {
            fs::create_directories(_assets / dir);
            for (const auto& entry : fs::directory_iterator(real / dir))
                fs::create_symlink(entry.path(), _assets / dir / entry.path().filename());
        }
        for (const char* dir : {"Resources/ShareScene/SpriteAtlas", "Resources/ShareScene/Audio",
                                "Resources/ShareScene/Armature"})
            fs::create_directory_symlink(real / dir, _assets / dir);
        // The game's settings, but its web requests go to this test's own server on a port the system
        // chose: never to whatever listens at the game's real address on this machine.
        _server = std::make_unique<TestHttpsServer>();
        nlohmann::json settings = nlohmann::json::parse(std::ifstream(real / "settings.json"));
        settings["promotionServer"] = _server->Url("");
        settings["resourceServer"] = _server->Url("/res/");
        settings["net"]["extraCaFile"] = _server->Certificate().WriteCertFile((_tmp / "ca.pem").string());
        std::ofstream(_assets / "settings.json") << settings.dump(1);
        _gameAssets = eng::Resources::AssetsRoot();
        eng::Resources::ClearCache();
    }

    void TearDown() override {
        // Requests still on their way end here, while their server and the TLS library are still there.
        eng::WebClient::Instance().Shutdown();
        eng::WebClient::Instance().DeliverFinished();
        _server.reset();
        eng::SceneManager::WaitForWorkers();
        eng::Time::SetTimeScale(1);
        eng::Tweens::KillAll();
        MsgCenter::ClearALLMsgListener();
        eng::World::Reset();
        eng::Resources::ClearCache();
        eng::Resources::SetAssetsRoot(_gameAssets);
        eng::SaveStore::Flush(); // queued saves land before the folder goes
        std::filesystem::remove_all(_tmp);
    }

    /// Starts the engine as the command line would: device language (`zh_CN`, `en_US`, ...) and platform.
    void Boot(const std::string& lang = "zh_CN", const std::string& platform = "linux") {
        auto o = testsupport::HeadlessOptions();
        o.assetsDir = _assets.string();
        o.dataDir = (_tmp / "data").string();
        o.lang = lang;
        o.platform = platform;
        eng::Engine::Init(o);
        eng::Audio::SetBackend(std::make_unique<eng::RecordingAudioBackend>());
        eng::Resources::ClearCache();
        eng::Tweens::KillAll();
        eng::Input::Reset();
        MsgCenter::ClearALLMsgListener();
        eng::Time::SetTimeScale(1);
        // Requests of an earlier boot still on their way would log their end into this one.
        eng::WebClient::Instance().Shutdown();
        eng::WebClient::Instance().DeliverFinished();
        eng::Log::ClearCaptured();
    }

    /// Loads the start scene as the game's first scene (its creation steps run), without running a frame.
    void LoadStartScene() { ASSERT_TRUE(eng::SceneManager::LoadSceneNow("StartScene")); }

    /// Replaces (or adds) the file `relative` below the assets folder.
    void WriteAsset(const std::string& relative, const std::string& text) {
        std::filesystem::path file = _assets / relative;
        std::filesystem::remove(file);
        std::ofstream(file) << text;
        eng::Resources::ClearCache();
    }

    /// Every object of that name, persistent and scene objects, inactive ones included.
    static int CountObjects(const std::string& name) {
        int count = 0;
        eng::World::Visit([&](eng::GameObject* go) {
            if (go->name() == name && !go->Destroyed()) ++count;
            return false;
        });
        return count;
    }
    static std::vector<eng::AudioPlayRecord>& Plays() { return eng::Audio::Recording()->plays(); }

    std::filesystem::path _tmp;
    std::filesystem::path _assets;
    std::filesystem::path _gameAssets;
    std::unique_ptr<TestHttpsServer> _server;
};
