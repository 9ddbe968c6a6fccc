// The turn-the-device picture goes by the platform's facts alone: a phone held upright.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "game/ui/TurnDevicePicture.h"
#include "support/EngineTest.h"

namespace {

bool PictureShown() {
    eng::GameObject* canvas = eng::World::Find("TurnDeviceCanvas");
    return canvas && canvas->activeInHierarchy();
}

void Boot(const char* platform, int w, int h) {
    auto o = testsupport::HeadlessOptions();
    o.platform = platform;
    o.screenWidth = w;
    o.screenHeight = h;
    eng::Engine::Init(o);
    eng::Time::SetTimeScale(1);
}

TEST(TurnDevicePicture, ShowsOnlyOnAnUprightPhoneAndHoldsGameTimeMeanwhile) {
    struct Case {
        const char* platform;
        int w, h;
        bool shown;
    } cases[] = {
        {"android", 720, 1280, true}, {"ios", 1170, 2532, true},   {"android", 1280, 720, false},
        {"ios", 1024, 768, false},    {"linux", 720, 1280, false}, {"windows", 800, 1200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + std::to_string(c.w) + "x" + std::to_string(c.h));
        Boot(c.platform, c.w, c.h);
        TurnDevicePicture* picture = TurnDevicePicture::Attach();
        eng::Engine::Frame();
        EXPECT_EQ(picture->shown(), c.shown);
        EXPECT_EQ(PictureShown(), c.shown);
        EXPECT_EQ(eng::Time::timeScale(), c.shown ? 0.0f : 1.0f);
        eng::Object::Destroy(picture->gameObject()); // it lives for the run: end it by hand
        eng::Engine::Frame();
    }

    // Turned to landscape, the game goes on at the pace it had (a dialog's pause stays a pause).
    Boot("android", 1280, 720);
    TurnDevicePicture* picture = TurnDevicePicture::Attach();
    eng::Time::SetTimeScale(0.5f);
    eng::Platform::SetScreenSize(720, 1280);
    eng::Engine::Frame();
    EXPECT_TRUE(PictureShown());
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    eng::Platform::SetScreenSize(1280, 720);
    eng::Engine::Frame();
    EXPECT_FALSE(picture->shown());
    EXPECT_FALSE(PictureShown());
    EXPECT_EQ(eng::Time::timeScale(), 0.5f);
}

} // namespace
