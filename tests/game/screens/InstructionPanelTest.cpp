/*
 * Clicks through the help pages and checks the page index, the x position of the strip that
 * carries the pages, and each page's alpha. SetUp opens the panel once and the tests share that
 * instance, even across closing and reopening. A click only starts a slide, so tests run 1.6
 * seconds before they read a resting position.
 */
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "game/screens/InstructionPanel.h"

namespace {
class InstructionPanelTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        panel = Open<InstructionPanel>("InstructionPanel");
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->content(), nullptr);
    }
    float StripX() const { return panel->content()->transform()->localPosition().x; }
    // No frame runs between the clicks, so several turns arrive as one burst.
    void Turn(const char* button, int times) {
        for (int i = 0; i < times; ++i)
            Click(panel, button);
    }
    InstructionPanel* panel = nullptr;
};

TEST_F(InstructionPanelTest, EachPageHasItsOwnPosition) {
    // The pages are not evenly spaced: the steps are 1015, 1015, 1022, 1021 and 1015, so a
    // position cannot be worked out as index times a fixed width.
    const float expected[] = {0, -1015, -2030, -3052, -4073, -5088};
    for (int page = 1; page <= 5; ++page) {
        Turn("RightBtn", 1);
        RunSeconds(1.6);
        EXPECT_EQ(panel->index(), page);
        EXPECT_FLOAT_EQ(StripX(), expected[page]) << page;
    }
    for (int page = 4; page >= 0; --page) {
        Turn("LeftBtn", 1);
        RunSeconds(1.6);
        EXPECT_FLOAT_EQ(StripX(), expected[page]) << page;
    }
}

TEST_F(InstructionPanelTest, TurnsStopAtBothEnds) {
    Turn("LeftBtn", 1);
    RunSeconds(1.6);
    EXPECT_EQ(panel->index(), 0);
    EXPECT_FLOAT_EQ(StripX(), 0.0f);
    // Starting at page 0, five clicks reach page 5 and the sixth must change nothing.
    Turn("RightBtn", 6); // quick clicks: each turn takes over from where the strip stands
    RunSeconds(1.6);
    EXPECT_EQ(panel->index(), 5);
    EXPECT_FLOAT_EQ(StripX(), -5088.0f);
}

TEST_F(InstructionPanelTest, TurnsTakeOneAndAHalfSecondsOfRealTimeWhileTimeStandsStill) {
    // The open help holds the time scale at zero, so a slide driven by scaled time would never
    // move.
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    Turn("RightBtn", 1);
    RunSeconds(0.75);
    EXPECT_LT(StripX(), -100.0f);
    EXPECT_GT(StripX(), -1015.0f);
    // 0.75 + 0.76 = 1.51 seconds, just past the end of the slide.
    RunSeconds(0.76);
    EXPECT_FLOAT_EQ(StripX(), -1015.0f);
}

TEST_F(InstructionPanelTest, OnlyThePageInTheWindowIsVisible) {
    // Lets the panel run one frame before the alphas are read.
    Frames(1);
    auto alpha = [&](const char* page) {
        return TransformExtension::FindBehaviour<eng::CanvasGroup>(panel->transform(), page)->alpha();
    };
    EXPECT_FLOAT_EQ(alpha("Page0"), 1.0f);
    EXPECT_FLOAT_EQ(alpha("Page1"), 0.0f);
    Turn("RightBtn", 1);
    RunSeconds(1.6);
    EXPECT_FLOAT_EQ(alpha("Page0"), 0.0f);
    EXPECT_FLOAT_EQ(alpha("Page1"), 1.0f);
}

TEST_F(InstructionPanelTest, BackRestoresTimeAndReopeningStartsAtTheFirstPage) {
    Turn("RightBtn", 2);
    RunSeconds(1.6);
    Click(panel, "BackBtn");
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(panel->IsShown());
    ui->Push("InstructionPanel");
    EXPECT_EQ(panel->index(), 0);
    EXPECT_FLOAT_EQ(StripX(), 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(TransformExtension::FindBehaviour<eng::CanvasGroup>(panel->transform(), "Page0")->alpha(),
                    1.0f);

    // Closed in the middle of a slide: the slide does not carry on into the reopened help.
    Turn("RightBtn", 1);
    // Half a second into a slide of one and a half, the strip is between pages 0 and 1 when the
    // panel closes.
    RunSeconds(0.5);
    Click(panel, "BackBtn");
    ui->Push("InstructionPanel");
    RunSeconds(1.6);
    EXPECT_EQ(panel->index(), 0);
    EXPECT_FLOAT_EQ(StripX(), 0.0f);
}
} // namespace
