/*
 * Checks the timing and queueing of on-screen notices. A test sends texts through NoticeHelper,
 * advances real time in small steps and compares the visible text, the backdrop's alpha and the
 * queue. The expected times follow from the text length: 0.15 s per character to type it out and
 * 0.2 s per character until it leaves, so 8 characters take 1.2 s and 1.6 s. The running notice
 * stays at the head of the queue until its turn ends.
 */
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/NoticeHelper.h"
#include "game/ui/NoticePanel.h"

namespace {
// Every notice test runs with the game paused: notices live on real time.
class NoticePanelTest : public PanelFixture {
protected:
    // The time scale is set last, because the base SetUp puts it back to 1.
    void SetUp() override {
        PanelFixture::SetUp();
        ui = StartScene();
        eng::Time::SetTimeScale(0);
    }
    // The cast is unchecked, so the panel of this name must really be a NoticePanel. Tests send a
    // notice before calling this.
    NoticePanel* Notice() const { return static_cast<NoticePanel*>(ui->GetUI("NoticePanel")); }
    std::string Shown() const {
        return eng::World::Find("NoticePanel/NoticeText")->GetComponent<eng::Text>()->text();
    }
    float BackdropAlpha() const { return Notice()->GetComponent<eng::Image>()->color().a; }
    UIManger* ui = nullptr;
};

TEST_F(NoticePanelTest, EightCharactersTypeOutOverOnePointTwoSecondsAndLeaveAfterOnePointSix) {
    NoticeHelper::SendNotice("目标UI不存在!");
    ASSERT_NE(Notice(), nullptr);
    EXPECT_TRUE(Notice()->IsShown());
    RunSeconds(0.6);
    EXPECT_GT(Shown().size(), 0u);
    // Sizes are UTF-8 bytes, not characters, but a partly typed text is shorter by either measure.
    EXPECT_LT(Shown().size(), std::string("目标UI不存在!").size());
    EXPECT_LT(BackdropAlpha(), 1.0f);
    RunSeconds(0.61); // 1.21 s
    EXPECT_EQ(Shown(), "目标UI不存在!");
    EXPECT_FLOAT_EQ(BackdropAlpha(), 1.0f);
    RunSeconds(0.37); // 1.58 s: still the head of the queue
    EXPECT_EQ(Notice()->Queue().size(), 1u);
    RunSeconds(0.04); // 1.62 s
    EXPECT_TRUE(Notice()->Queue().empty());
    EXPECT_FALSE(Notice()->IsNoticing());
    EXPECT_FALSE(Notice()->IsShown());
}

TEST_F(NoticePanelTest, NoticesShowOneAfterTheOtherAndQueuedRepeatsAreDropped) {
    NoticeHelper::SendNotice("一二三四五"); // 5 characters: 1.0 s per turn
    NoticeHelper::SendNotice("abcde");
    NoticeHelper::SendNotice("一二三四五");
    NoticeHelper::SendNotice("ABCDE");
    // The repeat is dropped, while ABCDE stays because the comparison is case-sensitive. Each
    // check below falls 0.1 s before a turn ends, when the 0.75 s of typing are over.
    EXPECT_EQ(Notice()->Queue(), (std::vector<std::string>{"一二三四五", "abcde", "ABCDE"}));
    RunSeconds(0.9);
    EXPECT_EQ(Shown(), "一二三四五");
    RunSeconds(1.0); // 1.9 s
    EXPECT_EQ(Shown(), "abcde");
    RunSeconds(1.0); // 2.9 s
    EXPECT_EQ(Shown(), "ABCDE");
    RunSeconds(0.2);
    EXPECT_TRUE(Notice()->Queue().empty());
}

TEST_F(NoticePanelTest, ANoticeSentDuringAnotherWaitsWithoutRestartingTheReveal) {
    NoticeHelper::SendNotice("abcdefghij"); // 10 characters: typed over 1.5 s, gone after 2 s
    RunSeconds(0.75);
    const std::string partial = Shown();
    NoticeHelper::SendNotice("xyz");
    Frames(1);
    EXPECT_GE(Shown().size(), partial.size());
    EXPECT_EQ(Notice()->Queue(), (std::vector<std::string>{"abcdefghij", "xyz"}));
    // A reveal restarted at 0.75 s would still be typing now, as it needs 1.5 s.
    RunSeconds(0.8); // 1.55 s
    EXPECT_EQ(Shown(), "abcdefghij");
    NoticeHelper::SendNotice("abcdefghij"); // still at the head of the queue: nothing is added
    EXPECT_EQ(Notice()->Queue().size(), 2u);
    RunSeconds(0.6); // 2.15 s
    EXPECT_EQ(Notice()->Queue(), (std::vector<std::string>{"xyz"}));
}

TEST_F(NoticePanelTest, AnOverfullQueueIsEmptiedBeforeTheNextNoticeJoins) {
    NoticeHelper::SendNotice("first");
    for (int i = 1; i <= 100; ++i)
        Notice()->AddMessage("n" + std::to_string(i));
    ASSERT_EQ(Notice()->Queue().size(), 101u);
    NoticeHelper::SendNotice("last");
    EXPECT_EQ(Notice()->Queue(), (std::vector<std::string>{"last"}));
    // The new text is shown once the running turn ends, not dropped with it.
    RunSeconds(1.7);
    EXPECT_EQ(Shown(), "last");
}

TEST_F(NoticePanelTest, TheNoticeIsDrawnAboveEveryPanelAndTheMask) {
    NoticeHelper::SendNotice("hi");
    eng::Transform* canvas = Notice()->transform()->parent();
    EXPECT_EQ(canvas->GetChild(canvas->childCount() - 1), Notice()->transform());
}
} // namespace
