/*
 * Checks music and effect playback by reading what reached a recording audio backend, so no sound
 * device is needed. Each test initialises the engine anew on an empty data folder, so neither
 * saved settings nor earlier plays leak in. Music and effects share one source: Play assigns its
 * clip, PlayOneShot sounds over it, and both leave records with clip, loop flag and volumes.
 * Settings also pass into the menu data, and the tests tell apart what is merely kept there from
 * what is written to the save files.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/SaveStore.h"
#include "game/data/Model_MenuDataProxy.h"
#include "game/data/PlayerSave.h"
#include "game/framework/AudioManager.h"
#include "support/EngineTest.h"

namespace {

/// The game's own clips, a fresh persistent folder, and every play recorded.
class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "dg-audio-XXXXXX").string();
        // mkdtemp replaces the X's in place with a unique ending, which is why it gets the
        // string's own writable buffer.
        _data = ::mkdtemp(pattern.data());
        auto o = testsupport::HeadlessOptions();
        o.dataDir = _data.string();
        eng::Engine::Init(o);
        // The recording backend must be in place before the first play. The play list belongs to
        // it, so _plays is valid only as long as this backend stays installed.
        eng::Audio::SetBackend(std::make_unique<eng::RecordingAudioBackend>());
        _plays = &eng::Audio::Recording()->plays();
        eng::Log::ClearCaptured();
        _audio = AudioManager::Instance();
        _source = _audio->Source();
    }
    void TearDown() override {
        eng::SaveStore::Flush(); // queued saves land before the folder goes
        std::filesystem::remove_all(_data);
    }

    std::filesystem::path _data;
    std::vector<eng::AudioPlayRecord>* _plays = nullptr;
    AudioManager* _audio = nullptr;
    eng::AudioSource* _source = nullptr;
};

} // namespace

TEST_F(AudioManagerTest, CreatesItsOwnPersistentObjectWithASourceAtHalfVolume) {
    ASSERT_NE(_source, nullptr);
    EXPECT_EQ(_source->gameObject(), _audio->gameObject());
    EXPECT_EQ(_audio->gameObject()->name(), "AudioManager");
    EXPECT_TRUE(_audio->gameObject()->persistent());
    EXPECT_FLOAT_EQ(_source->volume(), 0.5f);
    EXPECT_EQ(AudioManager::Instance(), _audio);
}

// A second manager beside the fixture's own. It has to adopt the source already on its object, and
// the count of one shows it did not add another.
TEST_F(AudioManagerTest, UsesTheSourceOfAnAuthoredObject) {
    eng::GameObject* host = eng::GameObject::Create("SoundRoot");
    auto* authored = host->AddComponent<eng::AudioSource>();
    auto* player = host->AddComponent<AudioManager>();
    EXPECT_EQ(player->Source(), authored);
    std::vector<eng::AudioSource*> sources;
    host->GetComponents(sources);
    EXPECT_EQ(sources.size(), 1u);
}

TEST_F(AudioManagerTest, PlayingTheAssignedMusicAgainChangesNothing) {
    _audio->Play("Battle_Bgm00");
    _audio->Play("Battle_Bgm00");
    ASSERT_EQ(_plays->size(), 1u);
    EXPECT_EQ((*_plays)[0].clip, "Battle_Bgm00");
    EXPECT_TRUE((*_plays)[0].loop);
    EXPECT_TRUE(Model_MenuDataProxy::Instance().MenuData().Loop);

    // Stopping leaves the clip assigned, so Play with the same name still returns early. Stop
    // followed by Play is therefore no way to restart a piece.
    _audio->Stop();
    _audio->Play("Battle_Bgm00");
    EXPECT_EQ(_plays->size(), 1u) << "also a stopped clip counts as assigned";
    EXPECT_FALSE(_source->isPlaying());
}

TEST_F(AudioManagerTest, VictoryOnceReplacesTheLoopingMusicAndRecordsNoLoop) {
    _audio->Play("Battle_Bgm01");
    _audio->Play("Battle_Victory", false);
    ASSERT_EQ(_plays->size(), 2u);
    EXPECT_EQ((*_plays)[1].clip, "Battle_Victory");
    EXPECT_FALSE((*_plays)[1].loop);
    EXPECT_EQ(_source->clip()->name(), "Battle_Victory");
    EXPECT_TRUE(_source->isPlaying());
    EXPECT_FALSE(Model_MenuDataProxy::Instance().MenuData().Loop);
}

TEST_F(AudioManagerTest, AnEffectPlaysAtItsLoudnessOverTheRunningMusic) {
    _audio->Play("Battle_Bgm01");
    // Record 0 is the music and records 1 and 2 are the effects. A loudness left out counts as 1,
    // so the second effect sounds at the source's full 0.5.
    _audio->PlayOneShot("Battle_GetEnergy", 0.5f);
    _audio->PlayOneShot("Battle_DragEnd");
    ASSERT_EQ(_plays->size(), 3u);
    EXPECT_TRUE((*_plays)[1].oneShot);
    EXPECT_FLOAT_EQ((*_plays)[1].loudness, 0.5f);
    EXPECT_FLOAT_EQ((*_plays)[1].volume, 0.25f) << "half loudness at the source's volume 0.5";
    EXPECT_FLOAT_EQ((*_plays)[2].loudness, 1.0f);
    EXPECT_FLOAT_EQ((*_plays)[2].volume, 0.5f);
    EXPECT_TRUE(_source->isPlaying()) << "the music goes on";
    EXPECT_EQ(_source->clip()->name(), "Battle_Bgm01");
}

TEST_F(AudioManagerTest, MuteSilencesMusicAndEffectsAndIsSaved) {
    _audio->Play("Battle_Bgm00");
    _audio->Mute(true);
    // A muted effect is still played and recorded, just with a volume of zero, so back() is this
    // effect and not the music.
    _audio->PlayOneShot("Battle_GetBox");
    EXPECT_TRUE(_source->mute());
    EXPECT_FLOAT_EQ(_source->EffectiveVolume(), 0.0f);
    EXPECT_FLOAT_EQ(_plays->back().volume, 0.0f);
    EXPECT_TRUE(Model_MenuDataProxy::Instance().GetAudioMuteState());
    EXPECT_EQ(PlayerSave::Load<bool>("Mute"), true);
    // Muting writes the volume and loop settings along with the mute flag.
    EXPECT_TRUE(PlayerSave::Exists("Volume"));
    EXPECT_TRUE(PlayerSave::Exists("Loop"));

    _audio->Mute(false);
    EXPECT_GT(_source->EffectiveVolume(), 0.0f);
    EXPECT_EQ(PlayerSave::Load<bool>("Mute"), false);
}

TEST_F(AudioManagerTest, AMissingClipLogsOnceAndLeavesTheMusic) {
    _audio->Play("Battle_Bgm00");
    eng::Log::ClearCaptured();
    _audio->Play("Battle_NoSuchClip");
    // Warnings and errors are added together, so a second message about the same missing clip
    // would fail the test at either level.
    EXPECT_EQ(eng::Log::Count(eng::LogLevel::Warning) + eng::Log::Count(eng::LogLevel::Error), 1)
        << eng::Log::Captured();
    EXPECT_TRUE(eng::Log::Contains("未发现音频文件"));
    EXPECT_EQ(_source->clip()->name(), "Battle_Bgm00");
    EXPECT_TRUE(_source->isPlaying());
    EXPECT_EQ(_plays->size(), 1u);

    _audio->PlayOneShot("Battle_NoSuchClip", 0.5f);
    EXPECT_EQ(_plays->size(), 1u);
}

// A new volume reaches the menu data at once, but SetVolume alone writes no file. The mute test
// shows Mute writing it.
TEST_F(AudioManagerTest, VolumeIsHandedToTheMenuStoreButNotSaved) {
    _audio->SetVolume(0.2f);
    EXPECT_FLOAT_EQ(_source->volume(), 0.2f);
    EXPECT_FLOAT_EQ(Model_MenuDataProxy::Instance().MenuData().Volume, 0.2f);
    EXPECT_FALSE(PlayerSave::Exists("Volume"));
}

TEST_F(AudioManagerTest, TheCacheIsConsultedFirstAndEmptiedByResetState) {
    std::shared_ptr<const eng::AudioClip> tone = eng::AudioClip::Create("Battle_Bgm00", 2.0f);
    _audio->AddAudio(tone);
    // Same name but another length. Adding it must not replace the first clip, and the pointer
    // comparison below tells the two apart.
    _audio->AddAudio(eng::AudioClip::Create("Battle_Bgm00", 9.0f));
    EXPECT_EQ(_audio->GetAudio("Battle_Bgm00"), tone) << "the first clip of a name stays filed";

    _audio->RemoveAudio("Battle_Bgm00");
    EXPECT_NE(_audio->GetAudio("Battle_Bgm00"), tone) << "unfiled: loaded from the resources again";

    // No resource has this name, so the clip can come from the cache alone. Getting null after
    // ResetState proves the cache was emptied, which "Battle_Bgm00" could not show because it
    // would be loaded again.
    _audio->AddAudio(eng::AudioClip::Create("Generated", 1.0f));
    EXPECT_NE(_audio->GetAudio("Generated"), nullptr);
    _audio->ResetState();
    eng::Log::ClearCaptured();
    EXPECT_EQ(_audio->GetAudio("Generated"), nullptr);
    EXPECT_TRUE(eng::Log::Contains("未发现音频文件"));
}

TEST_F(AudioManagerTest, PauseAndResumeHoldAndContinueTheMusic) {
    _audio->Play("Battle_Bgm00");
    // Pausing also ends isPlaying, as Stop does, but here Resume can continue the clip without a
    // new record.
    _audio->Pause();
    EXPECT_FALSE(_source->isPlaying());
    _audio->Resume();
    EXPECT_TRUE(_source->isPlaying());
    EXPECT_EQ(_plays->size(), 1u) << "resuming does not start the clip over";
}
