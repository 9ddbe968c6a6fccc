// Drawn frames of the start screen and of a level, once they have settled, allocate nothing of ours
// (operator new on the main thread): counted by the counting allocator this program links, over the
// frames in which the engine made nothing on its first use (a picture coming into view, a sound played
// for the first time), which must be most of them.
#include <gtest/gtest.h>

#include <string>

#include "app/AllocationCount.h"
#include "engine/core/Engine.h"
#include "engine/core/FirstUses.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "game/screens/LevelLauncher.h"
#include "support/TempFolder.h"

namespace {

struct Count {
    int steadyFrames = 0;
    long steadyNews = 0;
};

// Frames drawn at 1920x1080 after `warmUp` frames; in a level the vehicle drives (a held touch on the
// right half), so contacts begin and end and the camera moves.
Count SteadyNews(const std::string& scene, bool level, int warmUp, int frames) {
    testsupport::TempFolder data("dg-steady-frame");
    eng::EngineOptions o;
    o.headless = true;
    o.screenWidth = 1920;
    o.screenHeight = 1080;
    o.assetsDir = std::string(DG_SOURCE_DIR) + "/assets";
    o.dataDir = data.path().string();
    Count count;
    if (!eng::Engine::Init(o)) return count;
    EXPECT_TRUE(eng::SceneManager::LoadSceneNow("StartScene"));
    for (int i = 0; i < 30; ++i)
        eng::Engine::Frame();
    if (level) {
        EXPECT_TRUE(eng::SceneManager::LoadSceneNow(scene));
        LevelLauncher::OpenLevelScreen();
    }
    const float x = static_cast<float>(eng::Platform::ScreenWidth()) * 0.75f;
    const float y = static_cast<float>(eng::Platform::ScreenHeight()) * 0.5f;
    for (int i = 0; i < warmUp + frames; ++i) {
        if (level) eng::Input::FeedPointer(0, x, y, true);
        const long news = alloc_count::ThreadNewCalls();
        const uint64_t firstUses = eng::FirstUses::Total();
        eng::Engine::Frame();
        if (i < warmUp || eng::FirstUses::Total() != firstUses) continue;
        ++count.steadyFrames;
        count.steadyNews += alloc_count::ThreadNewCalls() - news;
    }
    if (level) eng::Input::FeedPointer(0, x, y, false);
    eng::Engine::Frame();
    eng::Engine::Shutdown();
    return count;
}

TEST(SteadyFrameTest, SettledDrawnFramesAllocateNothingOfOurs) {
    if (alloc_count::ThreadNewCalls() < 0) GTEST_SKIP() << "no counting allocator in this build";
    struct Case {
        const char* scene;
        bool level;
    };
    for (const Case& c :
         {Case{"StartScene", false}, Case{"FirstBattleScene", true}, Case{"ThirdBattleScene", true}}) {
        const Count count = SteadyNews(c.scene, c.level, 60, 240);
        EXPECT_GE(count.steadyFrames, 160) << c.scene << ": too few frames without a first use to judge";
        EXPECT_EQ(count.steadyNews, 0)
            << c.scene << ": operator new in " << count.steadyFrames << " settled frames";
    }
}

} // namespace
