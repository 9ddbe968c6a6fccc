/*
 * Drives the loading screen through the UI manager and the message bus, and checks its bar, its
 * fade and how it closes. A test pushes the panel with or without a message, then either sends
 * keyed messages to it or advances the fixture's clock in steps that end just before or just after
 * a boundary. The time scale is 0 in every test, so what still moves here moves on unscaled time.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/ui/Image.h"
#include "game/framework/MsgCenter.h"
#include "game/framework/SysConst.h"
#include "game/screens/LoadingPanel.h"
#include "game/ui/PanelFixture.h"

namespace {
class LoadingPanelTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        ui = StartScene();
        eng::Time::SetTimeScale(0); // the loading screen runs on real time
    }
    // The pointer stays in use across a second entry: pushing the same name again is expected to
    // re-enter the existing panel, not to build another.
    LoadingPanel* Enter(const std::any& msg) {
        ui->Push(SysConst::ASSET_UI_LOADINGPANEL, msg);
        return static_cast<LoadingPanel*>(ui->GetUI(SysConst::ASSET_UI_LOADINGPANEL));
    }
    // std::any keeps the exact type it is given, so callers spell out int32_t for the values the
    // panel should accept.
    static void Send(const std::string& key, std::any value) {
        MessageData data(key, std::move(value));
        MsgCenter::SendMessage(SysConst::MVC_LoadingPanel, data);
    }
    UIManger* ui = nullptr;
};

TEST_F(LoadingPanelTest, TheDisplaySettingsPauseThePanelBelowBehindAnInvisibleBlockingMask) {
    LoadingPanel* panel = Enter({});
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->UIInfo.IsMaskBack);
    EXPECT_EQ(panel->UIInfo.Show, UIShowType::FullScreen);
    EXPECT_EQ(panel->UIInfo.Mask, UIMaskType::Complete);
    EXPECT_EQ(panel->UIInfo.Effect, UIEffectType::PauseUpperLevel);
}

TEST_F(LoadingPanelTest, ProgressMessagesSetTheFill) {
    LoadingPanel* panel = Enter({});
    Send(SysConst::MVC_LoadingPanel_UpdateProgress, int32_t{37});
    EXPECT_FLOAT_EQ(panel->LoadingImage()->fillAmount(), 0.37f);
    Send(SysConst::MVC_LoadingPanel_UpdateProgress, int32_t{100});
    EXPECT_FLOAT_EQ(panel->LoadingImage()->fillAmount(), 1.0f);
    Send(SysConst::MVC_LoadingPanel_UpdateProgress, std::string("37")); // not the catalogue's type
    EXPECT_FLOAT_EQ(panel->LoadingImage()->fillAmount(), 1.0f);
}

TEST_F(LoadingPanelTest, WithAMessageTheBarFillsByItselfFromTheSecondToTheFifthSecond) {
    LoadingPanel* panel = Enter(std::string("UseUnRealValue"));
    eng::Image* bar = panel->LoadingImage();
    // Stops just short of second two, where the bar must still be exactly empty.
    RunSeconds(1.98);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.0f);
    RunSeconds(1.5); // 3.48 s
    EXPECT_GT(bar->fillAmount(), 0.0f);
    EXPECT_LT(bar->fillAmount(), 1.0f);
    RunSeconds(1.54); // 5.02 s
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
}

TEST_F(LoadingPanelTest, WithoutAMessageTheBarWaitsForTheLoader) {
    LoadingPanel* panel = Enter({});
    RunSeconds(6);
    EXPECT_FLOAT_EQ(panel->LoadingImage()->fillAmount(), 0.0f);
}

TEST_F(LoadingPanelTest, TheBackgroundAppearsWhenTheCoverIsFullyOpaque) {
    LoadingPanel* panel = Enter({});
    eng::Image* cover = panel->BlackViewImage();
    EXPECT_FALSE(panel->BackGround()->activeSelf());
    // 0.98 s lies just before the cover is fully opaque and the next 0.04 s crosses it, at 1.02 s.
    // One more second brings the cover back to fully transparent.
    RunSeconds(0.98);
    EXPECT_FALSE(panel->BackGround()->activeSelf());
    EXPECT_LT(cover->color().a, 1.0f);
    RunSeconds(0.04);
    EXPECT_TRUE(panel->BackGround()->activeSelf());
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(cover->color().a, 0.0f);
}

TEST_F(LoadingPanelTest, EnteringAgainRestartsTheFadeFromTheStart) {
    LoadingPanel* panel = Enter({});
    RunSeconds(1.5);
    Enter({});
    EXPECT_FALSE(panel->BackGround()->activeSelf());
    // Counted from the second entry. The first fade had already shown the background at 1.5 s, so
    // the second entry has to hide it and begin again.
    RunSeconds(1.02);
    EXPECT_TRUE(panel->BackGround()->activeSelf());
}

TEST_F(LoadingPanelTest, TheEndMessagePopsTheTopPanel) {
    LoadingPanel* panel = Enter({});
    EXPECT_TRUE(panel->IsShown());
    Send(SysConst::MVC_LoadingPanel_EndProgress, int32_t{100});
    EXPECT_FALSE(panel->IsShown());
    EXPECT_TRUE(ui->StackPanels().empty());
}
} // namespace

TEST_F(LoadingPanelTest, ADestroyedPanelLeavesTheMessageBus) {
    LoadingPanel* panel = Enter({});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(MsgCenter::ListenerCount(SysConst::MVC_LoadingPanel), 1u);
    // Destroys at once, so the listener count can be read on the next line without running a
    // frame.
    eng::World::DestroyNow(panel->gameObject());
    EXPECT_EQ(MsgCenter::ListenerCount(SysConst::MVC_LoadingPanel), 0u);
    Send(SysConst::MVC_LoadingPanel_UpdateProgress, int32_t{37}); // reaches nothing that is gone
}
