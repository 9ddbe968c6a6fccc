#pragma once
// A start scene with the panel stack attached, over a temporary assets folder that holds the game's real
// scene skeleton, panel templates and atlases, plus whatever templates a test writes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/framework/MsgCenter.h"
#include "game/ui/UIManger.h"
#include "support/EngineTest.h"

class PanelFixture : public testsupport::EngineTest {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path real = fs::path(DG_SOURCE_DIR) / "assets";
        _root = fs::temp_directory_path() / ("dg-panels-" + std::to_string(getpid()));
        fs::remove_all(_root);
        fs::create_directories(_root / "Scenes");
        fs::create_directories(UIPrefab());
        // The start scene's canvas, mask and cameras, without the start-up object's components: the tests
        // attach the panel stack themselves and must not start the whole game.
        {
            std::ifstream in(real / "Scenes" / "StartScene.json");
            nlohmann::json scene = nlohmann::json::parse(in);
            nlohmann::json kept = nlohmann::json::array();
            for (auto& obj : scene["objects"]) {
                const std::string name = obj.value("name", "");
                if (name == "GameRoot") obj.erase("components");
                if (name == "GameRoot" || name == "UICanvas" || name == "Main Camera") kept.push_back(obj);
            }
            scene["objects"] = kept;
            std::ofstream(_root / "Scenes" / "StartScene.json") << scene.dump();
        }
        for (const char* name : {"NoticePanel", "LoadingPanel"})
            fs::copy_file(real / "Resources/ShareScene/UIPrefab" / (std::string(name) + ".json"),
                          UIPrefab() / (std::string(name) + ".json"));
        fs::create_directory_symlink(real / "Resources/ShareScene/SpriteAtlas",
                                     _root / "Resources/ShareScene/SpriteAtlas");
        auto o = testsupport::HeadlessOptions();
        o.assetsDir = _root.string();
        eng::Engine::Init(o);
        eng::Resources::ClearCache();
        eng::Tweens::KillAll();
        eng::Input::Reset();
        MsgCenter::ClearALLMsgListener();
        eng::Time::SetTimeScale(1);
        eng::Log::ClearCaptured();
    }

    void TearDown() override {
        eng::Time::SetTimeScale(1);
        eng::Tweens::KillAll();
        MsgCenter::ClearALLMsgListener();
        std::filesystem::remove_all(_root);
    }

    std::filesystem::path UIPrefab() const { return _root / "Resources/ShareScene/UIPrefab"; }

    /// Writes a panel template "ShareScene/UIPrefab/<name>".
    void WriteTemplate(const std::string& name, const std::string& json) {
        std::ofstream(UIPrefab() / (name + ".json")) << json;
    }

    /// Loads the start scene, attaches the panel stack to the start-up object and runs one frame.
    UIManger* StartScene() {
        EXPECT_TRUE(eng::SceneManager::LoadSceneNow("StartScene"));
        eng::GameObject* root = eng::World::Find("GameRoot");
        EXPECT_NE(root, nullptr);
        UIManger* ui = root->AddComponent<UIManger>();
        Frames(1);
        return ui;
    }

    /// Presses and releases the primary pointer at a window point (top-left origin).
    static void Tap(float x, float y) {
        eng::Input::FeedPointer(0, x, y, true);
        Frames(1);
        eng::Input::FeedPointer(0, x, y, false);
        Frames(1);
    }

    std::filesystem::path _root;
};
