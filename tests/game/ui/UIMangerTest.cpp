/*
 * Exercises UIManger's panel stack, its mask and its choice between layout variants, using panels
 * built from templates. The fixture writes templates A to D, which differ mainly in their effect,
 * starts a scene and keeps pointers to the mask's parts. Each RecordingPanel adds its lifecycle
 * calls to the one static list behind PanelCalls, so SetUp empties it, and tests empty it again to
 * look at a single step. The tests then compare that list, the names on the stack or the state of
 * the mask. The last test needs no scene and only checks a calculation.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PanelFixture.h"
#include "RecordingPanel.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClickListener.h"
#include "game/ui/NoticePanel.h"

namespace {
using Calls = std::vector<std::string>;

class UIMangerTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        PanelCalls().clear();
        WriteTemplate("A", RecordingTemplate("A", R"("Effect": "DisableOthers", "Show": "FullScreen")"));
        WriteTemplate("B", RecordingTemplate("B", R"("Effect": "PauseUpperLevel")"));
        WriteTemplate("C", RecordingTemplate("C", R"("Effect": "DisableUpperLevel")"));
        WriteTemplate("D", RecordingTemplate("D", R"("Effect": "DisableOthers")"));
        ui = StartScene();
        mask = ui->MaskPanelObject();
        maskGroup = mask->GetComponent<eng::CanvasGroup>();
        maskListener = mask->GetComponentInChildren<eng::ClickListener>(true);
    }
    // Lists the stack from the bottom up, so the panel on top comes last.
    std::vector<std::string> StackNames() const {
        std::vector<std::string> names;
        for (BasePanel* p : ui->StackPanels())
            names.push_back(p->gameObject()->name());
        return names;
    }
    UIManger* ui = nullptr;
    eng::GameObject* mask = nullptr;
    eng::CanvasGroup* maskGroup = nullptr;
    eng::ClickListener* maskListener = nullptr;
};

TEST_F(UIMangerTest, PauseUpperLevelPausesAndResumesThePanelBelow) {
    ui->Push("A");
    ui->Push("B");
    ui->Pop();
    // The order matters: A pauses before B enters, and B exits before A resumes. A gets no OnExit,
    // so it is still shown at the end.
    EXPECT_EQ(PanelCalls(), (Calls{"A.OnEnter", "A.OnPause", "B.OnEnter", "B.OnExit", "A.OnResume"}));
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(ui->GetUI("A")->IsShown());
    EXPECT_FALSE(ui->GetUI("B")->IsShown());
}

TEST_F(UIMangerTest, DisableUpperLevelReplacesTheTopAndThePopReentersTheOneBelow) {
    ui->Push("A");
    ui->Push("B");
    PanelCalls().clear();
    ui->Push("C");
    // C takes B's place on the stack. A gets no call, having been paused already when B was
    // pushed.
    EXPECT_EQ(PanelCalls(), (Calls{"B.OnExit", "C.OnEnter"}));
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A", "C"}));
    PanelCalls().clear();
    ui->Pop(std::string("back"));
    // After a DisableUpperLevel panel the one below gets OnEnter, not OnResume, and the message
    // given to Pop travels with it. RecordingPanel writes that text in parentheses.
    EXPECT_EQ(PanelCalls(), (Calls{"C.OnExit", "A.OnEnter(back)"}));
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A"}));
    EXPECT_FALSE(ui->GetUI("B")->IsShown());
}

TEST_F(UIMangerTest, DisableOthersHidesEveryOtherPanelAndTheLastPopPutsTheMaskBehind) {
    ui->Push("C"); // filed, then closed: no longer on the stack
    ui->Pop();
    ui->Push("A");
    ui->Push("B");
    // A has the DisableOthers effect too, so its own push already caused exits. Clearing here
    // leaves only the calls that D causes.
    PanelCalls().clear();
    ui->Push("D");
    // Every filed panel but D exits, stacked or not, shown or not; the order of the exits is not fixed.
    std::vector<std::string> calls = PanelCalls();
    std::sort(calls.begin(), calls.end());
    // D.OnEnter stands last because of its name, not because of when it was called.
    EXPECT_EQ(calls, (Calls{"A.OnExit", "B.OnExit", "C.OnExit", "D.OnEnter"}));
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"D"}));
    ui->Pop();
    // Pushing D emptied the stack beneath it, so neither A nor B comes back after the pop.
    EXPECT_TRUE(StackNames().empty());
    EXPECT_EQ(mask->transform()->GetSiblingIndex(), 0);
}

TEST_F(UIMangerTest, PushPlacesTheMaskBetweenTheTopPanelAndTheRest) {
    ui->Push("A");
    ui->Push("B");
    eng::Transform* canvas = mask->transform()->parent();
    // Later siblings are drawn over earlier ones, so the top panel is the last child, and the mask
    // just before it covers everything else.
    const int last = canvas->childCount() - 1;
    EXPECT_EQ(canvas->GetChild(last)->gameObject()->name(), "B");
    EXPECT_EQ(canvas->GetChild(last - 1), mask->transform());
    ui->Pop();
    // The pop has to reorder the children again, or the mask would still lie over A.
    EXPECT_EQ(canvas->GetChild(canvas->childCount() - 1)->gameObject()->name(), "A");
}

TEST_F(UIMangerTest, PushingAStackedPanelAgainDoesNotStackItTwice) {
    ui->Push("A");
    ui->Push("B");
    ui->Push("B");
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A", "B"}));
    // The second push still enters the panel, although the stack keeps a single entry for it.
    EXPECT_EQ(std::count(PanelCalls().begin(), PanelCalls().end(), "B.OnEnter"), 2);
}

TEST_F(UIMangerTest, MaskFollowsTheTopPanelsSettings) {
    struct Case {
        const char* settings;
        float alpha;
        bool blocks;
        bool listener;
    };
    // Mask alone decides the alpha and the blocking, while the listener needs both PopScreen and
    // IsMaskBack. Complete is invisible but still blocks clicks. NoEffect is invisible and does
    // not block, even though its listener is on.
    const Case cases[] = {
        {R"("Mask": "Half", "Show": "PopScreen", "IsMaskBack": true)", 0.7f, true, true},
        {R"("Mask": "Half", "Show": "PopScreen", "IsMaskBack": false)", 0.7f, true, false},
        {R"("Mask": "Complete", "Show": "FullScreen", "IsMaskBack": true)", 0.0f, true, false},
        {R"("Mask": "NoEffect", "Show": "PopScreen", "IsMaskBack": true)", 0.0f, false, true},
    };
    int i = 0;
    for (const Case& c : cases) {
        // Each case gets a name of its own, M0 to M3, so each push builds a panel from the
        // settings just written. The earlier panels stay filed, which also shows that the mask
        // follows the newest one.
        std::string name = "M" + std::to_string(i++);
        WriteTemplate(name, RecordingTemplate(name, c.settings));
        ui->Push(name);
        EXPECT_FLOAT_EQ(maskGroup->alpha(), c.alpha) << c.settings;
        EXPECT_EQ(maskGroup->blocksRaycasts(), c.blocks) << c.settings;
        EXPECT_EQ(maskListener->enabled(), c.listener) << c.settings;
    }
}

TEST_F(UIMangerTest, AClickOnTheMaskClosesAPopUpThatAsksForIt) {
    ui->Push("A");
    ui->Push("B"); // PopScreen, IsMaskBack, Half
    Tap(640, 360);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A"}));
    EXPECT_FALSE(ui->GetUI("B")->IsShown());
}

TEST_F(UIMangerTest, AClickOnTheMaskLeavesAFullScreenPanelOpen) {
    WriteTemplate("F", RecordingTemplate("F", R"("Show": "FullScreen", "IsMaskBack": true)"));
    ui->Push("A");
    ui->Push("F");
    // IsMaskBack is true here, so it is FullScreen alone that keeps the listener off and the panel
    // open.
    Tap(640, 360);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A", "F"}));
}

TEST_F(UIMangerTest, NoticePushesLeaveTheStackAndTheMaskAlone) {
    ui->Push("B");
    const float alpha = maskGroup->alpha();
    // Taken after B is pushed. An ordinary push would move the mask to just below the new top
    // panel, so an unchanged index shows that the notice skipped that step.
    const int maskIndex = mask->transform()->GetSiblingIndex();
    ui->Push("NoticePanel", std::string("你好"));
    auto* notice = static_cast<NoticePanel*>(ui->GetUI("NoticePanel"));
    ASSERT_NE(notice, nullptr);
    // No frame runs between the push and this check, so the text is still waiting in the queue.
    EXPECT_EQ(notice->Queue(), (std::vector<std::string>{"你好"}));
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"B"}));
    EXPECT_FLOAT_EQ(maskGroup->alpha(), alpha);
    EXPECT_EQ(mask->transform()->GetSiblingIndex(), maskIndex);
}

TEST_F(UIMangerTest, NoticePushWithoutAMessageOnlyEntersThePanel) {
    ui->Push("B");
    ui->Push("NoticePanel");
    BasePanel* notice = ui->GetUI("NoticePanel");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->IsShown());
    EXPECT_TRUE(static_cast<NoticePanel*>(notice)->Queue().empty());
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"B"}));
}

TEST_F(UIMangerTest, AnUnknownPanelShowsANoticeAndPushesNothing) {
    ui->Push("B");
    ui->Push("NoSuchPanel");
    // The failure is reported twice: as a log entry, and as a notice on screen that goes through
    // NoticePanel's queue.
    EXPECT_TRUE(eng::Log::Contains("UI组件为空"));
    auto* notice = static_cast<NoticePanel*>(ui->GetUI("NoticePanel"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Queue(), (std::vector<std::string>{"目标UI不存在!"}));
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"B"}));
}

TEST_F(UIMangerTest, AMissingNoticeTemplateDoesNotRecurse) {
    std::filesystem::remove(UIPrefab() / "NoticePanel.json");
    // Without this, a template loaded earlier could still be served from the cache after its file
    // is gone.
    eng::Resources::ClearCache();
    // Reporting an unknown panel needs NoticePanel, which is itself unknown here. The report must
    // end there, or each failed push would start another.
    ui->Push("NoSuchPanel");
    EXPECT_TRUE(eng::Log::Contains("UI组件为空"));
    EXPECT_EQ(ui->GetUI("NoticePanel"), nullptr);
}

TEST_F(UIMangerTest, PopOnAnEmptyStackIsIgnored) {
    ui->Pop();
    EXPECT_TRUE(StackNames().empty());
}

TEST_F(UIMangerTest, TransitionShowsTheLoadingScreenForFiveSecondsOfGameTime) {
    // Game time runs twice as fast as real time here: five seconds of it are two and a half real ones.
    struct TimeScale {
        TimeScale() { eng::Time::SetTimeScale(2); }
        // A failed ASSERT returns from the test early. The destructor still runs then, so the
        // doubled speed does not leak into later tests.
        ~TimeScale() { eng::Time::SetTimeScale(1); }
    } doubled;
    ui->Push("B");
    ui->PushTransition("D");
    Frames(1);
    BasePanel* loading = ui->GetUI("LoadingPanel");
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"B", "LoadingPanel"}));
    // 2.4 real seconds are 4.8 of game time, just short of five, and D has not even been created.
    // The next 0.2 bring it to 5.2.
    RunSeconds(2.4);
    EXPECT_EQ(ui->GetUI("D"), nullptr);
    RunSeconds(0.2);
    // D's DisableOthers effect clears both B and the loading screen from the stack.
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"D"}));
    EXPECT_FALSE(loading->IsShown());
}

TEST(UIMangerAdaptive, ChoosesTheVariantByTheScreensShape) {
    using O = ScreenOrientation;
    struct Case {
        int w, h;
        O o;
        const char* two;
        const char* three;
    };
    // The ratio is width / height in landscape and height / width in portrait. From 2.0 up the
    // answer is "x", and up to 1.4 it is "ipad" where that variant is given; the rest get "n". The
    // last row measures 1125 / 2436, about 0.46, and so counts as narrow.
    const Case cases[] = {
        {2436, 1125, O::Landscape, "x", "x"},    // r ~ 2.17
        {1024, 768, O::Landscape, "n", "ipad"},  // r ~ 1.33
        {1920, 1080, O::Landscape, "n", "n"},    // r ~ 1.78
        {2000, 1000, O::Landscape, "x", "x"},    // exactly 2.0
        {1400, 1000, O::Landscape, "n", "ipad"}, // exactly 1.4 (as a float, just below the double 1.4)
        {1125, 2436, O::Portrait, "x", "x"},     // portrait measures height / width
        {2436, 1125, O::Portrait, "n", "ipad"},  // the same screen held the other way
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIManger::ChooseAdaptive("n", "x", c.o, c.w, c.h), c.two) << c.w << "x" << c.h;
        EXPECT_EQ(UIManger::ChooseAdaptive("n", "x", "ipad", c.o, c.w, c.h), c.three) << c.w << "x" << c.h;
    }
}
} // namespace
