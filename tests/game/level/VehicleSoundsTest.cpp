// The vehicle's own sounds: the engine that follows the speed, and the horn under the driver.
#include <numeric>

#include "LevelFixture.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "game/framework/AudioManager.h"
#include "game/level/DriverHorn.h"
#include "game/level/EngineSound.h"

namespace {

int Played(const std::string& clip) {
    int n = 0;
    for (const eng::AudioPlayRecord& p : eng::Audio::Recording()->plays())
        n += p.clip == clip;
    return n;
}

class VehicleSoundsTest : public LevelFixture {
protected:
    EngineSound* Engine() { return Car()->GetComponent<EngineSound>(); }
    float Heard(size_t layer) { return Engine()->Layer(layer)->EffectiveVolume(); }
};

TEST(EngineSoundMix, CrossFadesIdleToTopSpeedAndGrowsLouder) {
    struct Case {
        float share;
        std::array<float, 3> mix;
    } cases[] = {
        {0, {1, 0, 0}}, {0.25f, {0.5f, 0.5f, 0}}, {0.5f, {0, 1, 0}}, {0.75f, {0, 0.5f, 0.5f}},
        {1, {0, 0, 1}}, {-1, {1, 0, 0}},          {3, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        const auto mix = EngineSound::Mix(c.share);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(mix[i], c.mix[i], 1e-5f) << "share " << c.share << " layer " << i;
    }
    EXPECT_LT(EngineSound::Loudness(0), EngineSound::Loudness(0.5f));
    EXPECT_LT(EngineSound::Loudness(0.5f), EngineSound::Loudness(1));
}

TEST_F(VehicleSoundsTest, TheEngineIdlesAtRestRevsWithTheSpeedAndFollowsTheSoundSettings) {
    SettledCar();
    for (const char* clip : EngineSound::kClips)
        EXPECT_EQ(Played(clip), 1) << clip;
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(Engine()->Layer(i)->isPlaying() && Engine()->Layer(i)->loop()) << i;
    EXPECT_GT(Heard(0), 0.05f);
    EXPECT_LT(Heard(2), 0.01f); // a settled body still trembles a little
    const float idle = Heard(0);

    Press({1000, 200}); // full throttle
    Seconds(4);
    EXPECT_GT(Engine()->share(), 0.8f);
    EXPECT_GT(Heard(2), idle);
    EXPECT_EQ(Heard(0), 0.0f);

    Release({1000, 200});
    Seconds(5);
    EXPECT_LT(Engine()->share(), 0.2f);
    EXPECT_GT(Heard(0), Heard(2));

    // Muted with the rest of the game's sound, and quiet while game time stands still.
    AudioManager::Instance()->Mute(true);
    Frames(1);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Heard(i), 0.0f) << i;
    AudioManager::Instance()->Mute(false);
    eng::Time::SetTimeScale(0);
    Frames(1);
    EXPECT_FALSE(Engine()->Layer(0)->isPlaying());
    eng::Time::SetTimeScale(1);
    Frames(1);
    EXPECT_TRUE(Engine()->Layer(0)->isPlaying());
}

TEST_F(VehicleSoundsTest, TappingTheDriverTootsTheHornOnce) {
    SettledCar();
    const eng::Vec2 driver = Part("Driver")->position().xy();
    TapWorld(driver);
    EXPECT_EQ(Played(DriverHorn::kClip), 1);
    TapWorld(driver); // within the rest: no second toot
    EXPECT_EQ(Played(DriverHorn::kClip), 1);
    Seconds(DriverHorn::kRest);
    TapWorld(driver);
    EXPECT_EQ(Played(DriverHorn::kClip), 2);
    // A tap on the road or the sky beside the vehicle is no toot.
    Seconds(DriverHorn::kRest);
    TapWorld(driver + eng::Vec2{4, 0});
    TapWorld(driver + eng::Vec2{0, 3});
    EXPECT_EQ(Played(DriverHorn::kClip), 2);
}

} // namespace
