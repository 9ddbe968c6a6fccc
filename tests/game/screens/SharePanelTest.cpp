/*
 * Checks the overlay that shows the frame rate and the battery level. The panel tests run it on
 * the fixture's clock and compare its texts after each half-second refresh, and the format tests
 * call its static functions directly with edge values. Opening it leaves the game running.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DialogFixture.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "game/screens/SharePanel.h"

namespace {
class SharePanelTest : public DialogFixture {};

TEST_F(SharePanelTest, AtSixtyFramesASecondItShowsSixtyTwiceASecond) {
    auto* panel = Open<SharePanel>("SharePanel");
    ASSERT_NE(panel, nullptr);
    const std::string before = panel->currentFPS()->text();
    RunSeconds(0.45);
    EXPECT_EQ(panel->currentFPS()->text(), before); // not yet half a second
    RunSeconds(0.1);
    EXPECT_EQ(panel->currentFPS()->text(), "60");
    const std::string battery = SharePanel::FormatBattery(eng::Platform::BatteryLevel());
    EXPECT_EQ(panel->currentBattery()->text(), battery);
    // Hidden panels keep counting: the texts refresh behind the closed overlay too.
    ui->Pop();
    // Blanks the text so that the "60" read afterwards must have been written while the panel was
    // hidden.
    panel->currentFPS()->SetText("");
    RunSeconds(0.55);
    EXPECT_EQ(panel->currentFPS()->text(), "60");
}

TEST_F(SharePanelTest, DisplaySettingsLetInputThroughToThePanelsBelow) {
    auto* panel = Open<SharePanel>("SharePanel");
    EXPECT_TRUE(panel->UIInfo.IsMaskBack);
    EXPECT_EQ(panel->UIInfo.Mask, UIMaskType::NoEffect);
    EXPECT_EQ(panel->UIInfo.Show, UIShowType::PopScreen);
    EXPECT_EQ(panel->UIInfo.Effect, UIEffectType::PauseUpperLevel);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f); // the overlay does not stop the game
}

TEST_F(SharePanelTest, TheSettingButtonChangesNothing) {
    auto* panel = Open<SharePanel>("SharePanel");
    // A copy of the stack, so the comparison after the click is with the earlier state.
    const auto stack = ui->StackPanels();
    Click(panel, "SettingBtn");
    EXPECT_EQ(ui->StackPanels(), stack);
    EXPECT_TRUE(panel->IsShown());
}

TEST(SharePanelFormatTest, FrameRatesRoundHalvesToEven) {
    // Exact halves go to the even neighbour: 1 frame in 0.4 s is 2.5 and shows 2, while 3 in 0.4 s
    // is 7.5 and shows 8.
    const struct {
        int frames;
        double seconds;
        const char* shown;
    } cases[] = {{30, 0.5, "60"}, {31, 0.5166666, "60"}, {25, 0.5, "50"}, {1, 0.4, "2"},
                 {3, 0.4, "8"},   {5, 2.0, "2"},         {7, 2.0, "4"},   {0, 0.5, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(SharePanel::FormatFps(c.frames, c.seconds), c.shown) << c.frames << "/" << c.seconds;
}

TEST(SharePanelFormatTest, BatteryLevelsAsWholePercents) {
    // Rounded to whole percents and capped: 0.004 is 0.4 and shows 0%, 0.995 shows 100%, and 1.2
    // is held at 100%.
    const struct {
        float level;
        const char* shown;
    } cases[] = {{0.85f, "85%"}, {1.0f, "100%"},   {0.0f, "0%"},   {0.15f, "15%"}, {0.150000006f, "15%"},
                 {0.07f, "7%"},  {0.995f, "100%"}, {0.004f, "0%"}, {1.2f, "100%"}};
    for (const auto& c : cases)
        EXPECT_EQ(SharePanel::FormatBattery(c.level), c.shown) << c.level;
    // Every level of a whole percent reads back as itself, without float noise.
    for (int p = 0; p <= 100; ++p)
        EXPECT_EQ(SharePanel::FormatBattery(static_cast<float>(p) / 100.0f), std::to_string(p) + "%") << p;
}

TEST(SharePanelFormatTest, NoBatteryReadingShowsADash) {
    // A negative level and NaN both count as no reading and must not become a percentage.
    EXPECT_EQ(SharePanel::FormatBattery(-1.0f), "\u2014");
    EXPECT_EQ(SharePanel::FormatBattery(std::nanf("")), "\u2014");
}
} // namespace
