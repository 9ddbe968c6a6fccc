/*
 * Checks how resource and config paths are built from the persistent and streaming folders, and
 * that reading the config path also creates its folder on disk. Tests run on a temporary data
 * folder and initialise the platform again to pose as another one. LocalSimulation is a static
 * switch: while it is on, the manifest name is IOS on each platform tried; otherwise it follows
 * the platform.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/EngineOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Platform.h"
#include "game/framework/PathConst.h"

namespace fs = std::filesystem;

namespace {
class PathConstTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's folder.
        _data = fs::temp_directory_path() / ("dg-pathconst-" + std::to_string(::getpid()));
        fs::remove_all(_data);
        UsePlatform("linux");
    }
    void TearDown() override {
        // The switch outlives the fixture, and the manifest test ends with it off, so the next
        // test would otherwise see different paths.
        PathConst::LocalSimulation = true;
        UsePlatform("linux");
        fs::remove_all(_data);
    }
    void UsePlatform(const std::string& platform) {
        eng::EngineOptions o;
        o.dataDir = _data.string();
        o.platform = platform;
        eng::Platform::Init(o);
    }
    fs::path _data;
};
} // namespace

TEST_F(PathConstTest, FirstReadOfTheConfigPathCreatesTheFolder) {
    const std::string p = eng::Platform::PersistentDataPath();
    // Must come before the first read, because that read creates the folder.
    ASSERT_FALSE(fs::exists(_data / "IOS"));
    const std::string first = PathConst::LocalConfigPath();
    EXPECT_EQ(first, p + "/IOS/config/");
    EXPECT_TRUE(fs::is_directory(_data / "IOS" / "config"));
    EXPECT_EQ(PathConst::LocalConfigPath(), first);

    fs::remove_all(_data / "IOS"); // a folder removed while running comes back at the next read
    EXPECT_EQ(PathConst::LocalConfigPath(), first);
    EXPECT_TRUE(fs::is_directory(_data / "IOS" / "config"));
}

TEST_F(PathConstTest, ManifestIsIOSWhileSimulatingElseByPlatform) {
    struct Case {
        const char* platform;
        const char* manifest;
    };
    const Case cases[] = {
        {"android", "Android"}, {"ios", "IOS"},       {"macos", "IOS"},
        {"windows", "Windows"}, {"linux", "Windows"},
    };
    for (const Case& c : cases) {
        UsePlatform(c.platform);
        // Set in each round, since the previous one left it off.
        PathConst::LocalSimulation = true;
        EXPECT_EQ(PathConst::ManifestName(), "IOS") << c.platform;
        EXPECT_EQ(PathConst::LocalConfigPath(), eng::Platform::PersistentDataPath() + "/IOS/config/")
            << c.platform;
        PathConst::LocalSimulation = false;
        EXPECT_EQ(PathConst::ManifestName(), c.manifest) << c.platform;
    }
}

TEST_F(PathConstTest, OtherPathsComposeFromPersistentAndStreamingFolders) {
    const std::string p = eng::Platform::PersistentDataPath();
    const std::string s = eng::Platform::StreamingAssetsPath();
    EXPECT_EQ(PathConst::LocalResourcePath(), p + "/IOS/");
    EXPECT_EQ(PathConst::LocalInfoPath(), p + "/Info/PlayerInfo.txt?encrypt=true&password=moqiufa90817263");
    // Emptied first so that the line found below must come from the call in between.
    eng::Log::ClearCaptured();
    EXPECT_EQ(PathConst::LocalConfigWwwPath(), "file://" + p + "/IOS/config/");
    EXPECT_TRUE(eng::Log::Contains("本地持久化文件夹路径" + p));
    EXPECT_EQ(PathConst::InitResourcePath(), s + "/IOS/");
    EXPECT_EQ(PathConst::InitResourceWwwPath(), "file://" + s + "/IOS/");
    EXPECT_EQ(PathConst::InitConfigWwwPath(), "file://" + s + "/IOS/config/");
    EXPECT_EQ(PathConst::NetServerResourcePath(), PathConst::InitResourceWwwPath());
    EXPECT_EQ(PathConst::NetServerConfigPath(), PathConst::InitConfigWwwPath());
    UsePlatform("android");
    EXPECT_EQ(PathConst::InitResourceWwwPath(), s + "/IOS/");
}
