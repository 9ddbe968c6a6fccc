#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/Toggle.h"
#include "game/data/PlayerSave.h"
#include "game/data/SaveKeyScheme.h"
#include "game/screens/SettingPanel.h"

namespace {
class SettingPanelTest : public DialogFixture {};

TEST_F(SettingPanelTest, TheTogglesShowTheSavedMuteState) {
    for (bool mute : {false, true}) {
        SCOPED_TRACE(mute);
        // A panel is created once, so each state is read by a fresh copy of the template.
        Model_MenuDataProxy::Instance().AudioMuteCtr(mute);
        ui->RemoveUI("SettingPanel");
        auto* panel = Open<SettingPanel>("SettingPanel");
        ASSERT_NE(panel, nullptr);
        Frames(1);
        EXPECT_EQ(panel->volumeOpenTog()->isOn(), !mute);
        EXPECT_EQ(panel->volumeCloseTog()->isOn(), mute);
        EXPECT_NE(panel->quaOpenTog(), nullptr);
        // Showing the state did not reach the audio player.
        EXPECT_EQ(Model_MenuDataProxy::Instance().GetAudioMuteState(), mute);
        ui->Pop();
    }
}

TEST_F(SettingPanelTest, OpenStopsTimeAndClosingRestartsIt) {
    bool fired = false;
    ui->Invoke([&] { fired = true; }, 1.0f);
    RunSeconds(0.5);
    auto* panel = Open<SettingPanel>("SettingPanel");
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_TRUE(panel->IsShown());
    RunSeconds(3);
    EXPECT_FALSE(fired); // timed effects wait while the dialog is open
    Click(panel, "BackBtn");
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_TRUE(ui->StackPanels().empty());
    RunSeconds(0.45);
    EXPECT_FALSE(fired);
    RunSeconds(0.1);
    EXPECT_TRUE(fired); // resumed where it stopped
}

TEST_F(SettingPanelTest, ClosingWithoutTouchingAToggleSavesTheAudioSettings) {
    Open<SettingPanel>("SettingPanel");
    // Forget what the fixture's reset of the mute state saved: nothing is saved before the close.
    for (auto tag : {SaveKeyScheme::TagVolume, SaveKeyScheme::TagMute, SaveKeyScheme::TagLoop}) {
        eng::SaveStore::DeleteKey(PlayerSave::Key(tag));
        EXPECT_FALSE(PlayerSave::Exists(tag)) << tag;
    }
    ui->Pop();
    for (auto tag : {SaveKeyScheme::TagVolume, SaveKeyScheme::TagMute, SaveKeyScheme::TagLoop})
        EXPECT_TRUE(PlayerSave::Exists(tag)) << tag;
    EXPECT_EQ(PlayerSave::Load<bool>(SaveKeyScheme::TagMute), false);
}

TEST_F(SettingPanelTest, TheSoundSwitchMutesAndUnmutes) {
    auto* panel = Open<SettingPanel>("SettingPanel");
    Frames(1);
    eng::PointerEventData click;
    panel->volumeCloseTog()->OnPointerClick(click);
    EXPECT_TRUE(Model_MenuDataProxy::Instance().GetAudioMuteState());
    EXPECT_FALSE(panel->volumeOpenTog()->isOn());                    // one exclusive pair
    EXPECT_EQ(PlayerSave::Load<bool>(SaveKeyScheme::TagMute), true); // saved by the mute itself
    // Switching the other one on switches "CloseAudioTog" off, which unmutes.
    panel->volumeOpenTog()->SetIsOn(true);
    EXPECT_FALSE(panel->volumeCloseTog()->isOn());
    EXPECT_FALSE(Model_MenuDataProxy::Instance().GetAudioMuteState());
    ui->Pop();
    EXPECT_EQ(PlayerSave::Load<bool>(SaveKeyScheme::TagMute), false);
}
} // namespace
