/*
 * Checks how sources, clips and the output device play sound, mostly against a backend that
 * records each play instead of sounding it, and at the end against the SDL mixer. A play goes from
 * an AudioSource to whichever backend Audio holds at that moment, so the tests read the backend's
 * records or the source's own state to see the result. The backend, master volume, clip cache,
 * assets root and captured log are shared by the whole process. Tests therefore install a backend,
 * clear the log or put old values back around what they check.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <unistd.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/SdlWindow.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Gives each test a new recording backend, full master volume, one source and two clips made in
// memory, one long (10 s) and one short (0.5 s), so no sound file is needed.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the source exists, so the play list starts empty and voice ids start
        // again from 1, which the test of playing voices relies on.
        Audio::SetBackend(std::make_unique<RecordingAudioBackend>());
        AudioListener::SetVolume(1);
        _source = GameObject::Create("Player")->AddComponent<AudioSource>();
        _music = AudioClip::Create("Battle_Bgm00", 10);
        _effect = AudioClip::Create("Battle_GetEnergy", 0.5f);
    }
    // The master volume is static and outlives the fixture; without this reset a test that ends at
    // 0 would silence later tests that do not set it.
    void TearDown() override { AudioListener::SetVolume(1); }
    // Valid only while a recording backend is installed, since the pointer is dereferenced
    // unchecked.
    RecordingAudioBackend& Rec() { return *Audio::Recording(); }

    AudioSource* _source = nullptr;
    std::shared_ptr<AudioClip> _music, _effect;
};

} // namespace

// Source volume and one-shot scale are both 0.5, so the one-shot's record shows loudness 0.5 (the
// scale alone) but volume 0.25 (0.5 x 0.5). The records come in the order of the calls: music
// first, then the shot.
TEST_F(AudioTest, PlaysAreRecordedWithTheirEffectiveVolume) {
    _source->SetVolume(0.5f);
    _source->SetClip(_music);
    _source->SetLoop(true);
    _source->Play();
    _source->PlayOneShot(_effect, 0.5f);
    ASSERT_EQ(Rec().plays().size(), 2u);
    const AudioPlayRecord& music = Rec().plays()[0];
    EXPECT_EQ(music.clip, "Battle_Bgm00");
    EXPECT_TRUE(music.loop);
    EXPECT_FALSE(music.oneShot);
    EXPECT_FLOAT_EQ(music.volume, 0.5f);
    const AudioPlayRecord& shot = Rec().plays()[1];
    EXPECT_EQ(shot.clip, "Battle_GetEnergy");
    EXPECT_TRUE(shot.oneShot);
    EXPECT_FLOAT_EQ(shot.loudness, 0.5f);
    EXPECT_FLOAT_EQ(shot.volume, 0.25f) << "source volume x one-shot scale";
    EXPECT_TRUE(_source->isPlaying()) << "a one-shot does not interrupt the music";
}

TEST_F(AudioTest, MuteAndMasterVolumeSilenceEverything) {
    struct Case {
        const char* what;
        bool mute;
        float master;
        float expected;
    };
    // The expected volume is the source's 0.8 times the master volume, or 0 when muted: 0.8 x 0.5
    // gives 0.4.
    const Case cases[] = {
        {"plain", false, 1, 0.8f},
        {"muted", true, 1, 0},
        {"master half", false, 0.5f, 0.4f},
        {"master zero", false, 0, 0},
    };
    for (const Case& c : cases) {
        // Empties the list so that this case's play is the only record and sits at index 0.
        Rec().Clear();
        _source->SetVolume(0.8f);
        _source->SetMute(c.mute);
        AudioListener::SetVolume(c.master);
        _source->PlayOneShot(_effect);
        // A silent play still counts as a play: muted, or with the master at 0, it leaves one
        // record with volume 0.
        ASSERT_EQ(Rec().plays().size(), 1u) << c.what;
        EXPECT_FLOAT_EQ(Rec().plays()[0].volume, c.expected) << c.what;
        EXPECT_FLOAT_EQ(_source->EffectiveVolume(), c.expected) << c.what;
    }
}

TEST_F(AudioTest, VolumeChangesReachSoundsAlreadyPlaying) {
    _source->SetClip(_music);
    _source->SetLoop(true);
    _source->Play();
    // Mute is set after Play, so the voice's volume falls to 0 only if the change is passed on to
    // the running voice.
    _source->SetMute(true);
    // The one voice of the music: the first id the fresh backend handed out.
    EXPECT_FLOAT_EQ(Rec().VoiceVolume(1), 0);
    _source->SetMute(false);
    // The source keeps its default volume of 1, so the voice ends at 1 x 0.25.
    AudioListener::SetVolume(0.25f);
    EXPECT_FLOAT_EQ(Rec().VoiceVolume(1), 0.25f);
    AudioListener::SetVolume(-3);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0) << "clamped";
}

TEST_F(AudioTest, PlayingFollowsTheClipLengthOnTheVirtualClock) {
    _source->SetClip(_effect); // 0.5 s
    _source->Play();
    EXPECT_TRUE(_source->isPlaying());
    for (int i = 0; i < 20; ++i)
        Engine::Frame(1.0 / 60); // a third of a second
    EXPECT_TRUE(_source->isPlaying());
    _source->Pause();
    for (int i = 0; i < 60; ++i)
        Engine::Frame(1.0 / 60);
    EXPECT_FALSE(_source->isPlaying()) << "paused";
    _source->UnPause();
    EXPECT_TRUE(_source->isPlaying()) << "the pause held its place";
    for (int i = 0; i < 20; ++i)
        Engine::Frame(1.0 / 60);
    EXPECT_FALSE(_source->isPlaying()) << "ended";

    _source->SetLoop(true);
    _source->Play();
    // Two seconds, four times the clip's length, so a source that ignored the loop flag would have
    // ended.
    for (int i = 0; i < 120; ++i)
        Engine::Frame(1.0 / 60);
    EXPECT_TRUE(_source->isPlaying()) << "looping never ends";
    _source->Stop();
    EXPECT_FALSE(_source->isPlaying());
}

// The clip lasts 10 s and no frame runs, so it cannot have ended by itself; only the deactivated
// object explains the stop.
TEST_F(AudioTest, DisablingTheSourceStopsItsSounds) {
    _source->SetClip(_music);
    _source->Play();
    _source->gameObject()->SetActive(false);
    EXPECT_FALSE(_source->isPlaying());
}

TEST(AudioClipTest, LoadsTheGamesClipsWithTheirLength) {
    auto click = AudioClip::Load("ShareScene/Audio/Btn_Click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->name(), "Btn_Click");
    EXPECT_GT(click->length(), 0.01f);
    EXPECT_LT(click->length(), 5);
    // Compares shared pointers, so the second load must return the very same clip object, not an
    // equal copy.
    EXPECT_EQ(AudioClip::Load("ShareScene/Audio/Btn_Click"), click) << "cached";
    EXPECT_EQ(AudioClip::Load("ShareScene/Audio/NoSuchSound"), nullptr);
}

// The music is layered loops of whole bars whose bar counts share no divisor: the mix comes round again
// only after the least common multiple of their lengths, which must be well over a minute.
TEST(AudioClipTest, TheMusicIsLayeredLoopsThatDoNotRepeatWithinAMinute) {
    for (const char* name : {"Battle_Bgm00", "Battle_Bgm01"}) {
        SCOPED_TRACE(name);
        auto music = AudioClip::Load(std::string("ShareScene/Audio/") + name);
        ASSERT_TRUE(music);
        EXPECT_EQ(music->name(), name);
        ASSERT_EQ(music->layers().size(), 3u);
        int64_t period = 1; // in samples at 22050 Hz
        float total = 0;
        for (const AudioClip::Layer& l : music->layers()) {
            ASSERT_TRUE(l.clip);
            // Layers go one level deep: a layer's clip has no layers itself.
            EXPECT_TRUE(l.clip->layers().empty());
            total += l.clip->length();
            // Lengths become whole sample counts because a least common multiple needs integers,
            // and rounding absorbs the float error. Loops of 2 s and 3 s would be 44100 and 66150
            // samples, which meet again after 132300, or 6 s.
            period = std::lcm(period, static_cast<int64_t>(std::lround(l.clip->length() * 22050)));
        }
        EXPECT_GE(static_cast<double>(period) / 22050, 120.0);
        EXPECT_LT(total, 40.0f) << "a few loops, not minutes of sound";
        // A layered clip reports the length of its second layer, not the longest one or the sum.
        EXPECT_FLOAT_EQ(music->length(), music->layers()[1].clip->length());
    }
}

TEST(AudioClipTest, ABrokenLayeredClipLogsOneLineAndLoadsNothing) {
    namespace fs = std::filesystem;
    const fs::path saved = Resources::AssetsRoot();
    // The process id keeps test programs running at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("dg-layers-" + std::to_string(::getpid()));
    fs::create_directories(root / "Resources/Audio");
    auto write = [&](const char* name, const char* text) {
        std::ofstream(root / "Resources/Audio" / name) << text;
    };
    // Four ways to fail: text cut off in mid-JSON, a layer naming a clip that does not exist, an
    // empty layer list, and a clip that names itself, which must not recurse forever.
    write("Broken.json", "{\"layers\": [");
    write("Missing.json", R"({"layers": [{"clip": "NoSuchLoop"}]})");
    write("Empty.json", R"({"layers": []})");
    write("Self.json", R"({"layers": [{"clip": "Self"}]})");
    Resources::SetAssetsRoot(root);
    // Clips loaded under the old root must not answer for the new one; the cache is cleared again
    // after the root is put back.
    AudioClip::ClearCache();
    for (const char* name : {"Broken", "Missing", "Empty", "Self"}) {
        SCOPED_TRACE(name);
        Log::ClearCaptured();
        EXPECT_EQ(AudioClip::Load(std::string("Audio/") + name), nullptr);
        // Exactly one warning per load, even where a layer's own load is what fails inside it, as
        // in Missing and Self.
        EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
        EXPECT_TRUE(Log::Contains(name));
    }
    Resources::SetAssetsRoot(saved);
    AudioClip::ClearCache();
    fs::remove_all(root);
}

TEST(AudioDeviceTest, AMissingDeviceFallsBackToRecordingWithOneLine) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, because the setenv below may invalidate the pointer getenv returned.
    std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log::ClearCaptured();
    Audio::SetBackend(std::make_unique<RecordingAudioBackend>());
    auto* music = GameObject::Create("Player")->AddComponent<AudioSource>();
    music->SetClip(AudioClip::Create("Battle_Bgm00", 10));
    music->Play(); // asked for before the device is tried
    EXPECT_FALSE(Audio::OpenDevice());
    EXPECT_FALSE(Audio::MixerOpen());
    // Fatal on null, as the backend is dereferenced further down.
    ASSERT_NE(Audio::Recording(), nullptr);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    EXPECT_TRUE(Log::Contains("the game runs silent"));
    EXPECT_TRUE(music->isPlaying()) << "the voice started before goes on, silent";
    auto* source = GameObject::Create("Player")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Create("Btn_Click", 0.2f));
    source->Play(); // silent, recorded
    // Counts the music from before the failed opening and the click from after it, so the earlier
    // records survive the attempt.
    EXPECT_EQ(Audio::Recording()->plays().size(), 2u);
    music->Stop();
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

TEST(AudioDeviceTest, TheDummyDeviceOpensTheMixer) {
    ASSERT_TRUE(Audio::OpenDevice());
    EXPECT_EQ(std::string(Audio::Backend().Name()), "mixer");
    auto click = AudioClip::Load("ShareScene/Audio/Btn_Click");
    ASSERT_TRUE(click);
    auto* source = GameObject::Create("Player")->AddComponent<AudioSource>();
    source->SetClip(click);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // A layered clip plays its layers together on one channel, and stops with it.
    auto music = AudioClip::Load("ShareScene/Audio/Battle_Bgm01");
    ASSERT_TRUE(music);
    source->SetClip(music);
    source->SetLoop(true);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    SDL_Delay(60); // let the device mix a few buffers through the layers
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // Shows that the clip does hold samples while the mixer is open, which gives the null check
    // after closing its meaning.
    ASSERT_NE(click->Chunk(), nullptr);
    Audio::CloseDevice();
    EXPECT_EQ(std::string(Audio::Backend().Name()), "recording");
    // The mixer's samples went with it: a cached clip holds none it could no longer free.
    EXPECT_EQ(click->Chunk(), nullptr);
}

TEST(AudioDeviceTest, VoicesAskedForBeforeTheDeviceOpensGoOnInTheMixer) {
    Audio::SetBackend(std::make_unique<RecordingAudioBackend>());
    // Creates a source of its own for each clip and starts it, so the three voices can be put into
    // different states: playing, paused and stopped.
    auto make = [](const char* clip, bool loop) {
        auto* source = GameObject::Create("Player")->AddComponent<AudioSource>();
        source->SetClip(AudioClip::Load(std::string("ShareScene/Audio/") + clip));
        source->SetLoop(loop);
        source->Play();
        return source;
    };
    AudioSource* music = make("Battle_Bgm00", true);
    AudioSource* held = make("Battle_Bgm01", true);
    held->Pause();
    AudioSource* click = make("Btn_Click", false);
    click->Stop(); // over before the device opened: not heard
    ASSERT_TRUE(music->isPlaying());

    ASSERT_TRUE(Audio::OpenDevice());
    EXPECT_EQ(std::string(Audio::Backend().Name()), "mixer");
    EXPECT_TRUE(music->isPlaying()) << "the music asked for before the device opened is heard";
    EXPECT_FALSE(held->isPlaying()) << "a paused voice stays paused";
    held->UnPause();
    EXPECT_TRUE(held->isPlaying());
    EXPECT_FALSE(click->isPlaying());
    // Voices started in the mixer get ids of their own: stopping one leaves the carried ones playing.
    click->Play();
    EXPECT_TRUE(click->isPlaying());
    click->Stop();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(held->isPlaying());
    // Stops one carried voice while the other plays on, so each source must still be tied to its
    // own voice after the move to the mixer.
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(held->isPlaying());
    held->Stop();
    Audio::CloseDevice();
}

TEST(AudioDeviceTest, AWindowOpensTheDeviceOnceItsFirstFrameIsDrawn) {
    auto o = testsupport::HeadlessOptions();
    o.headless = false; // a window on SDL's offscreen video driver, the dummy sound device
    Engine::Init(o);
    if (!SdlWindow::Get()) {
        // Shut down before the skip, because GTEST_SKIP returns from the test at once.
        Engine::Shutdown();
        GTEST_SKIP() << "no window could open in this environment";
    }
    EXPECT_FALSE(Audio::MixerOpen()) << "nothing is opened before the first frame";
    auto* source = GameObject::Create("Player")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Load("ShareScene/Audio/Battle_Bgm00"));
    source->SetLoop(true);
    source->Play(); // as the start-up starts its music in the first frame
    // One frame has to do both: open the device and carry over the voice started just before it.
    Engine::Frame(1.0 / 60);
    EXPECT_TRUE(Audio::MixerOpen());
    EXPECT_TRUE(source->isPlaying());
    Engine::Shutdown();
    EXPECT_FALSE(Audio::MixerOpen());
}
