/*
 * Checks where assets are looked up: for a bare name, the folder named after the active scene
 * comes first and ShareScene second, while calls that name a scene, an arm part or an exact path
 * have no fallback. Tests run on a small assets tree in a temporary folder, where some names exist
 * in several places so that the result shows which copy was chosen. The assets root and the clip
 * and atlas caches are global, so the fixture swaps and clears them around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteAtlas.h"
#include "game/framework/ResourceManager.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;

namespace {
// A throwaway assets folder with a scene folder and the shared folder.
class ResourceManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Saved before the root is replaced, so that TearDown can put it back for other tests.
        _previousRoot = eng::Resources::AssetsRoot();
        _root = fs::temp_directory_path() / ("dg-resources-" + std::to_string(::getpid()));
        fs::remove_all(_root);
        // LevelData is in both folders with different text and MenuData in the shared one alone,
        // which covers a scene hit and a fallback.
        Write("ShareScene/Text/LevelData.json", R"(["shared"])");
        Write("ShareScene/Text/MenuData.json", R"(["shared menu"])");
        Write("FirstBattleScene/Text/LevelData.json", R"(["scene"])");
        Write(
            "ShareScene/UIPrefab/StartPanel.json",
            R"({"name": "StartPanel", "position": [3, 4, 0], "scale": 2, "children": [{"name": "StartBtn"}]})");
        Write("FirstBattleScene/UIPrefab/BattlePanel.json", R"({"name": "BattlePanel"})");
        // The inner name differs from the file name, so the name of the loaded object tells which
        // template was used.
        Write("ShareScene/UIPrefab/BattlePanel.json", R"({"name": "SharedBattlePanel"})");
        Write("MachanicalArm/Arm03.json", R"({"name": "Arm03", "position": [1, 0, 0]})");
        // Placed in the shared UI folder and not in the arm folder: a lookup that wrongly fell
        // back would find it here.
        Write("ShareScene/UIPrefab/Arm04.json", R"({"name": "Arm04"})");
        Write("PlayerCar03.json", R"({"name": "PlayerCar03"})");
        Write("ShareScene/Audio/Battle_GetBox.wav", Wav());
        Write("ShareScene/Audio/Battle_Bgm00.wav", Wav());
        Write("StartScene/Audio/Battle_Bgm00.wav", Wav());
        Write("ShareScene/SpriteAtlas/CommonAtlas.json", R"({"sprites": []})");
        Write("StartScene/SpriteAtlas/AssembleParts.json", R"({"sprites": []})");
        eng::Resources::SetAssetsRoot(_root);
        // Clips and atlases kept from an earlier test could otherwise be returned in place of the
        // files written above.
        eng::AudioClip::ClearCache();
        eng::SpriteAtlas::ClearCache();
    }
    void TearDown() override {
        eng::AudioClip::ClearCache();
        eng::SpriteAtlas::ClearCache();
        eng::Resources::SetAssetsRoot(_previousRoot);
        fs::remove_all(_root);
    }
    // Takes a path below Resources with its extension, while the loaders are called without one.
    // Parent folders are made as needed and an existing file is replaced, so a test can add files
    // midway. The temporary stream closes at the end of its statement, which leaves the file
    // complete on return.
    void Write(const std::string& path, const std::string& text) {
        fs::path file = _root / "Resources" / path;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // A tenth of a second of silence: 8 kHz, 8-bit mono.
    static std::string Wav() {
        // Lowest byte first, as WAV requires: le(8000, 4) gives the bytes 40 1F 00 00.
        const auto le = [](uint32_t v, int bytes) {
            std::string out;
            for (int i = 0; i < bytes; ++i)
                out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
            return out;
        };
        // Unsigned 8-bit samples are centred on 0x80, so this value is silence and zero would not
        // be.
        const std::string samples(800, '\x80');
        // The RIFF size counts what follows it: 36 header bytes plus 800 samples. With one channel
        // of one byte per sample, the byte rate equals the sample rate and the block size is 1.
        // Changing the sample count means changing both sizes.
        return "RIFF" + le(36 + 800, 4) + "WAVE" + "fmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) +
               le(8000, 4) + le(1, 2) + le(8, 2) + "data" + le(800, 4) + samples;
    }
    // The lookup goes by the scene's name, so an empty scene is enough. Scenes made earlier are
    // not unloaded here.
    static void Activate(const std::string& sceneName) {
        eng::World::SetActiveScene(eng::World::CreateScene(sceneName));
    }

    fs::path _root;
    fs::path _previousRoot;
};
} // namespace

TEST_F(ResourceManagerTest, TextComesFromTheSceneFolderFirstThenTheSharedOne) {
    struct Case {
        const char* scene;
        const char* name;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"FirstBattleScene", "LevelData", R"(["scene"])"},      // the scene's own copy is preferred
        {"FirstBattleScene", "MenuData", R"(["shared menu"])"}, // missing there: the shared one
        {"StartScene", "LevelData", R"(["shared"])"},           // a scene without a folder
        {"StartScene", "AssemblePartsData", std::nullopt},      // in neither folder
    };
    for (const Case& c : cases) {
        Activate(c.scene);
        EXPECT_EQ(ResourceManager::LoadTextAsset(c.name), c.text) << c.scene << " " << c.name;
    }
}

TEST_F(ResourceManagerTest, AudioFromTheSceneFolderFirstThenTheSharedOne) {
    Activate("FirstBattleScene");
    eng::Log::ClearCaptured();
    auto shared = ResourceManager::LoadAudioAsset("Battle_GetBox");
    ASSERT_NE(shared, nullptr);
    EXPECT_NE(shared->file().find("ShareScene"), std::string::npos);
    EXPECT_EQ(shared->name(), "Battle_GetBox");
    // The failed first try in the scene folder must stay silent, because falling back is normal.
    EXPECT_EQ(eng::Log::Count(eng::LogLevel::Warning) + eng::Log::Count(eng::LogLevel::Error), 0);

    // Written after the shared clip was loaded, so the next call has to look in the scene folder
    // again and not repeat its earlier answer.
    Write("FirstBattleScene/Audio/Battle_GetBox.wav", Wav()); // a scene copy of the same name wins
    auto own = ResourceManager::LoadAudioAsset("Battle_GetBox");
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own->file().find("FirstBattleScene"), std::string::npos);

    EXPECT_EQ(ResourceManager::LoadAudioAsset("Battle_NoSuchClip"), nullptr);
}

TEST_F(ResourceManagerTest, AudioOfANamedSceneHasNoFallback) {
    Activate("FirstBattleScene");
    auto start = ResourceManager::LoadAudioAsset("StartScene", "Battle_Bgm00");
    ASSERT_NE(start, nullptr);
    EXPECT_NE(start->file().find("StartScene"), std::string::npos);
    // The clip does exist in ShareScene, so null shows that the search ends at the named folder.
    EXPECT_EQ(ResourceManager::LoadAudioAsset("FirstBattleScene", "Battle_GetBox"), nullptr);
}

TEST_F(ResourceManagerTest, AtlasFromTheSceneFolderFirstThenTheSharedOne) {
    Activate("StartScene");
    auto own = ResourceManager::LoadSpriteAtlas("AssembleParts");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->path(), "StartScene/SpriteAtlas/AssembleParts");
    auto shared = ResourceManager::LoadSpriteAtlas("CommonAtlas");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->path(), "ShareScene/SpriteAtlas/CommonAtlas");
    Activate("FirstBattleScene");
    // The file is still there under StartScene, but a lookup by name can't reach it from another
    // scene; the full path below can.
    EXPECT_EQ(ResourceManager::LoadSpriteAtlas("AssembleParts"), nullptr);
    EXPECT_NE(ResourceManager::Load<eng::SpriteAtlas>("StartScene/SpriteAtlas/AssembleParts"), nullptr);
}

TEST_F(ResourceManagerTest, UIAssetIsACopyNamedLikeTheTemplateUnderTheParent) {
    Activate("StartScene");
    eng::GameObject* canvas = eng::GameObject::Create("UICanvas");
    // Moves the parent off the origin so that the two ways of attaching differ: a copy that kept
    // its world position would end up at local (-97, -96, 0) and not at (3, 4, 0).
    canvas->transform()->SetLocalPosition({100, 100, 0});
    eng::GameObject* panel = ResourceManager::LoadUIAsset("StartPanel", canvas->transform());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->name(), "StartPanel");
    EXPECT_EQ(panel->ParentObject(), canvas);
    EXPECT_EQ(panel->transform()->localPosition(), eng::Vec3(3, 4, 0)); // the template's local values
    // A single number in the template is spread over the three axes.
    EXPECT_EQ(panel->transform()->localScale(), eng::Vec3(2, 2, 2));
    EXPECT_EQ(panel->ChildCount(), 1u);

    eng::GameObject* again = ResourceManager::LoadUIAsset("StartPanel", canvas->transform());
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, panel); // every load is a new copy
    EXPECT_EQ(again->name(), "StartPanel");
}

TEST_F(ResourceManagerTest, UIAssetPrefersTheSceneTemplate) {
    Activate("FirstBattleScene");
    eng::GameObject* panel = ResourceManager::LoadUIAsset("BattlePanel", nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->name(), "BattlePanel");
    // This scene has no folder in the tree, so the shared template is used.
    Activate("SecondBattleScene");
    panel = ResourceManager::LoadUIAsset("BattlePanel", nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->name(), "SharedBattlePanel");
}

TEST_F(ResourceManagerTest, MissingUITemplateIsNullWithOneErrorLine) {
    Activate("StartScene");
    eng::Log::ClearCaptured();
    EXPECT_EQ(ResourceManager::LoadUIAsset("NoSuchPanel", nullptr), nullptr);
    // Two folders are tried but one line is logged: the miss in the scene folder must not report
    // on its own.
    EXPECT_EQ(eng::Log::Count(eng::LogLevel::Error), 1);
    EXPECT_TRUE(eng::Log::Contains("NoSuchPanel"));
}

TEST_F(ResourceManagerTest, AssemblePartComesOnlyFromTheArmFolder) {
    Activate("FirstBattleScene");
    eng::GameObject* car = eng::GameObject::Create("PlayerCar");
    eng::Transform* arm = ResourceManager::LoadAssemblePart("Arm03", car->transform());
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->gameObject()->name(), "Arm03");
    EXPECT_EQ(arm->parent(), car->transform());
    EXPECT_EQ(arm->localPosition(), eng::Vec3(1, 0, 0));
    eng::Log::ClearCaptured();
    EXPECT_EQ(ResourceManager::LoadAssemblePart("Arm04", car->transform()), nullptr); // no fallback
    EXPECT_EQ(eng::Log::Count(eng::LogLevel::Error), 1);
}

TEST_F(ResourceManagerTest, LoadTakesTheExactPath) {
    auto car = ResourceManager::Load<eng::TemplateAsset>("PlayerCar03");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->name(), "PlayerCar03");
    EXPECT_EQ(ResourceManager::Load<eng::TemplateAsset>("PlayerCar99"), nullptr);
    EXPECT_EQ(ResourceManager::Load<std::string>("ShareScene/Text/MenuData"), R"(["shared menu"])");
    // LoadTextAsset would find this bare name, but Load adds no folder. For std::string a miss is
    // an empty optional, not a null pointer.
    EXPECT_EQ(ResourceManager::Load<std::string>("MenuData"), std::nullopt);
}
