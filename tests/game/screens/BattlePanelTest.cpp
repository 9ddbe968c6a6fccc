// The driving HUD over the game's real templates: the energy figures of a run (start, ticks, collection,
// clamping, the full marker), the order of the three outcomes within a frame, frozen game time, the
// driver state with its file-log failure, and the back button.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClickListener.h"
#include "game/framework/AudioManager.h"
#include "game/framework/FileLog.h"
#include "game/framework/MsgCenter.h"
#include "game/framework/SysConst.h"
#include "game/screens/BattlePanel.h"
#include "game/startup/GameFixture.h"
#include "game/ui/UIManger.h"
#include "game/util/TransformExtension.h"

namespace {

// Boots the game, pushes the driving HUD and counts the game-over messages that reach the
// vehicle's channel. The tests change the energy through messages, run frames up to the next tick,
// and read the outcome from the HUD, the panel stack and the background of the settlement panel.
// Pushing the HUD again starts a new run at 50, which the tests with case tables use between
// cases. Messages change the energy at once, but the end of a run is only acted on in a frame
// step.
class BattlePanelTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot("en_US");
        LoadStartScene();
        Frames(1);
        MsgCenter::AddMsgListener(SysConst::MVC_CarOperator, [this](const MessageData& d) {
            if (d.Key == SysConst::MVC_CarOperator_GameOver) ++carGameOvers;
        });
        UIManger::Instance()->Push(SysConst::ASSET_UI_BATTLEPANEL);
        // The cast gives null when the panel is missing or of another type. The assertion then
        // fails the set-up, and the test body is not run.
        hud = dynamic_cast<BattlePanel*>(UIManger::Instance()->GetUI(SysConst::ASSET_UI_BATTLEPANEL));
        ASSERT_NE(hud, nullptr);
    }

    // The same MessageData is reused for each send. Leaving out the value stores an empty
    // std::any, so nothing from the previous message remains. The stored type counts as well: a
    // float, an int and a bool are different values to a receiver.
    void Send(const std::string& key, std::any value = {}) {
        data.Key = key;
        data.Values = std::move(value);
        MsgCenter::SendMessage(SysConst::MVC_BattlePanel, data);
    }
    /// Moves the energy to `target` as a collection would.
    void SetEnergy(float target) {
        // Only differences can be sent, so going from 50 to 90 sends 40. This takes the same path
        // as a real collection, with its clamping and its sound.
        Send(SysConst::MVC_BattlePanel_UpdateEnergy, target - hud->energyCount());
    }

    /// Runs frames until the next tick has taken energy (at most three seconds); false when none came.
    bool NextTick() {
        const float before = hud->energyCount();
        // A tick is recognised by the changed energy, so no other energy message may come in
        // between. The loop does not run at all once the run is over, and the result is then
        // false.
        for (int i = 0; i < 180 && hud->isStart(); ++i) {
            Frames(1);
            if (hud->energyCount() != before || !hud->isStart()) return true;
        }
        return false;
    }

    static std::string TopPanel() {
        BasePanel* top = UIManger::Instance()->PeekStack();
        return top ? top->gameObject()->name() : "";
    }
    /// "victory", "defeat" or "" by the background the result screen shows.
    static std::string Result() {
        BasePanel* settlement = UIManger::Instance()->GetUI(SysConst::ASSET_UI_SETTLEMENTPANEL);
        if (!settlement || !settlement->IsShown()) return "";
        auto shown = [settlement](const char* name) {
            eng::Transform* t = TransformExtension::FindRecursively(settlement->transform(), name);
            return t && t->gameObject()->activeSelf();
        };
        if (shown("VectoryBackGround")) return "victory";
        if (shown("DefaultBackGround")) return "defeat";
        // A panel that is shown without either background gets its own word, so it cannot pass for
        // a result or for "", which means no panel is shown.
        return "empty";
    }

    BattlePanel* hud = nullptr;
    MessageData data;
    int carGameOvers = 0;
};

} // namespace

TEST_F(BattlePanelTest, EnteringStartsAFreshRunWithHalfAnEnergyBarAndTheLevelMusic) {
    EXPECT_TRUE(hud->isStart());
    EXPECT_FLOAT_EQ(hud->energyCount(), 50);
    EXPECT_FLOAT_EQ(hud->BarFill(), 0.5f);
    EXPECT_FALSE(hud->FullMarkerShown());
    ASSERT_NE(AudioManager::Instance()->Source()->clip(), nullptr);
    EXPECT_EQ(AudioManager::Instance()->Source()->clip()->name(), SysConst::ASSET_AUDIO_BA_BGM_01);
    EXPECT_NE(eng::World::Find("EnergyTipImg"), nullptr); // the gem target under "UICanvas"
    EXPECT_EQ(eng::World::Find("EnergyTipImg")->transform()->root()->gameObject()->name(), "UICanvas");
}

TEST_F(BattlePanelTest, CollectedEnergyIsAddedAndClampedWithTheEnergySound) {
    struct Case {
        float start, value, expected;
    };
    // The sums that leave the range from 0 to 100 stop at its ends: 99 + 2 gives 100 and 10 - 40
    // gives 0. The others are plain sums.
    const Case cases[] = {{50, 20, 70}, {90, 20, 100}, {50, 2, 52},
                          {99, 2, 100}, {30, -10, 20}, {10, -40, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.value);
        UIManger::Instance()->Push(SysConst::ASSET_UI_BATTLEPANEL); // a fresh run at 50
        SetEnergy(c.start);
        // Setting the start value is itself an energy message, so its record is dropped here and
        // exactly one play is left to check.
        Plays().clear();
        Send(SysConst::MVC_BattlePanel_UpdateEnergy, c.value);
        EXPECT_FLOAT_EQ(hud->energyCount(), c.expected);
        ASSERT_EQ(Plays().size(), 1u);
        EXPECT_EQ(Plays()[0].clip, SysConst::ASSET_AUDIO_BA_GETENERGY);
        EXPECT_TRUE(Plays()[0].oneShot);
        EXPECT_FLOAT_EQ(Plays()[0].loudness, 0.5f);
    }
    // Without a value nothing happens, not even the sound.
    Plays().clear();
    Send(SysConst::MVC_BattlePanel_UpdateEnergy);
    EXPECT_TRUE(Plays().empty());
}

// 50 / 0.6 is 83.3, so 83 ticks take 49.8 and leave 0.2. The 84th would go below zero, is clamped
// to 0 and ends the run.
TEST_F(BattlePanelTest, EachTickTakesSixTenthsAndTheEighthyFourthEmptiesTheBar) {
    ASSERT_TRUE(NextTick());
    EXPECT_NEAR(hud->energyCount(), 49.4f, 1e-4);
    EXPECT_NEAR(hud->BarFill(), 0.494f, 1e-4);
    EXPECT_GE(eng::Time::time(), 1.0); // a tick comes a second (or a frame more) after the run began
    for (int tick = 2; tick <= 83; ++tick)
        ASSERT_TRUE(NextTick()) << tick;
    // The tolerance is ten times wider than after the first tick, because 83 float subtractions
    // add up their rounding.
    EXPECT_NEAR(hud->energyCount(), 0.2f, 1e-3);
    EXPECT_TRUE(hud->isStart());
    EXPECT_EQ(Result(), "");
    ASSERT_TRUE(NextTick());
    EXPECT_FLOAT_EQ(hud->energyCount(), 0);
    EXPECT_FLOAT_EQ(hud->BarFill(), 0);
    EXPECT_FALSE(hud->isStart());
    EXPECT_EQ(TopPanel(), SysConst::ASSET_UI_SETTLEMENTPANEL);
    EXPECT_EQ(Result(), "defeat");
    EXPECT_EQ(carGameOvers, 1);
    // Two seconds would be room for further ticks, so a count that stays at 1 shows that the ended
    // run takes no more of them.
    Frames(120); // the run is over: no further tick, no second settlement
    EXPECT_EQ(carGameOvers, 1);
}

// The marker tells whether the bar was full when the tick came, not after it. The tick that goes
// from 100 to 99.4 shows it, and the one from 99.4 to 98.8 hides it.
TEST_F(BattlePanelTest, TheFullMarkerShowsAtTheTickAfterAFullBarAndHidesAtTheNext) {
    SetEnergy(90);
    Send(SysConst::MVC_BattlePanel_UpdateEnergy, 20.0f);
    EXPECT_FLOAT_EQ(hud->energyCount(), 100);
    Frames(1);
    EXPECT_FLOAT_EQ(hud->BarFill(), 1.0f);
    EXPECT_FALSE(hud->FullMarkerShown());
    ASSERT_TRUE(NextTick());
    EXPECT_NEAR(hud->energyCount(), 99.4f, 1e-4);
    EXPECT_TRUE(hud->FullMarkerShown());
    ASSERT_TRUE(NextTick());
    EXPECT_FALSE(hud->FullMarkerShown());
    EXPECT_NEAR(hud->BarFill(), 0.988f, 1e-4);
}

TEST_F(BattlePanelTest, HalfAnEnergyAtATickEndsTheRunInThatFrame) {
    SetEnergy(0.5f);
    // 0.5 is less than the 0.6 a tick takes. NextTick returns right after the frame of that tick,
    // so the defeat checked below must have come in the same frame.
    ASSERT_TRUE(NextTick());
    EXPECT_FLOAT_EQ(hud->energyCount(), 0);
    EXPECT_FLOAT_EQ(hud->BarFill(), 0);
    EXPECT_EQ(Result(), "defeat");
    EXPECT_EQ(carGameOvers, 1);
}

TEST_F(BattlePanelTest, OutcomesInOneFrameAreCheckedGameOverThenEmptyEnergyThenCompletion) {
    struct Case {
        const char* name;
        bool gameOver, emptyEnergy, complete;
        const char* result;
        int carGameOvers;
    };
    // The vehicle is told of a game over once for each defeat, even when two causes meet in one
    // frame, and not at all for a victory.
    const Case cases[] = {
        {"completion alone", false, false, true, "victory", 0},
        {"game over alone", true, false, false, "defeat", 1},
        {"game over and completion", true, false, true, "defeat", 1},
        {"empty energy and completion", false, true, true, "defeat", 1},
        {"game over, empty energy and completion", true, true, true, "defeat", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This starts the next run and must also take the previous settlement off the screen, or
        // the check for an empty result below would fail.
        UIManger::Instance()->Push(SysConst::ASSET_UI_BATTLEPANEL);
        carGameOvers = 0;
        Frames(1);
        const float fillBefore = hud->BarFill();
        // The messages are all sent between two frames and in a different order from the one in
        // which they are checked, so the order of sending does not decide the outcome.
        if (c.emptyEnergy) SetEnergy(0);
        if (c.gameOver) Send(SysConst::MVC_BattlePanel_GameOver);
        if (c.complete) Send(SysConst::MVC_BattlePanel_CompleteGame);
        EXPECT_EQ(Result(), ""); // acted on in the next frame step
        Frames(1);
        EXPECT_FALSE(hud->isStart());
        EXPECT_EQ(Result(), c.result);
        EXPECT_EQ(carGameOvers, c.carGameOvers);
        if (std::string(c.result) == "victory") {
            // Completion leaves the energy alone, and a tick is not yet due after two frames, so
            // the bar must stand where it was.
            EXPECT_FLOAT_EQ(hud->BarFill(), fillBefore);
        }
    }
}

TEST_F(BattlePanelTest, AGameOverAfterTheRunEndedWaitsForNothingAndTheNextRunClearsIt) {
    Send(SysConst::MVC_BattlePanel_CompleteGame);
    Frames(1);
    ASSERT_EQ(Result(), "victory");
    // The run is already over, so this must neither turn the victory into a defeat nor reach the
    // vehicle.
    Send(SysConst::MVC_BattlePanel_GameOver);
    Frames(30);
    EXPECT_EQ(Result(), "victory");
    EXPECT_EQ(carGameOvers, 0);
    UIManger::Instance()->Push(SysConst::ASSET_UI_BATTLEPANEL);
    // A flag left over from the old run would end the new one in its first frames. The 30 frames
    // below give it the chance to show.
    EXPECT_FALSE(hud->isGameOver());
    EXPECT_FALSE(hud->isEnd());
    Frames(30);
    EXPECT_TRUE(hud->isStart());
    EXPECT_EQ(carGameOvers, 0);
}

TEST_F(BattlePanelTest, FrozenGameTimeBringsNoTick) {
    eng::Time::SetTimeScale(0);
    // These frames would be five seconds of running time, enough for several ticks. No frame has
    // run since the HUD was pushed, so the timer must still read exactly 0.
    Frames(300);
    EXPECT_FLOAT_EQ(hud->energyCount(), 50);
    EXPECT_FLOAT_EQ(hud->timer(), 0);
    eng::Time::SetTimeScale(1);
    EXPECT_TRUE(NextTick());
}

TEST_F(BattlePanelTest, TheDriverStateIsRecordedAndAWrongValueGoesToTheFileLog) {
    Send(SysConst::MVC_BattlePanel_UpdateDriverState, true);
    EXPECT_TRUE(hud->isDriver());
    Send(SysConst::MVC_BattlePanel_UpdateDriverState); // no value: ignored
    EXPECT_TRUE(hud->isDriver());
    // A missing value must not be logged as a failure, so the file does not exist until the wrong
    // type is sent.
    EXPECT_FALSE(std::ifstream(FileLog::FilePath()).good());
    Send(SysConst::MVC_BattlePanel_UpdateDriverState, 1); // an int, not a bool
    // The int 1 would also convert to true, so this check alone does not show the refusal; the log
    // entry does.
    EXPECT_TRUE(hud->isDriver());
    std::ifstream in(FileLog::FilePath());
    const std::string log((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(log.find("[HIGH] UpdateDriverFailed\n"), std::string::npos) << log;
    Send(SysConst::MVC_BattlePanel_UpdateDriverState, false);
    EXPECT_FALSE(hud->isDriver());
}

TEST_F(BattlePanelTest, TheBackButtonOpensTheQuitDialogAndKeysItDoesNotKnowChangeNothing) {
    // This key belongs to the vehicle but is sent on the HUD's channel. Its value of 5 would make
    // 55 if it were taken for collected energy.
    Send(SysConst::MVC_CarOperator_CollectRoadEnergy, 5.0f);
    EXPECT_FLOAT_EQ(hud->energyCount(), 50);
    eng::Transform* back = TransformExtension::FindRecursively(hud->transform(), "BackBtn");
    ASSERT_NE(back, nullptr);
    // The click handler is called directly, so this tests what the button does and not whether a
    // pointer can reach it.
    back->gameObject()->GetComponent<eng::ClickListener>()->onClick.Invoke(back->gameObject());
    EXPECT_EQ(TopPanel(), SysConst::ASSET_UI_QUITPANEL);
}

TEST_F(BattlePanelTest, TheStatusOverlayLeavesTheBackButtonUncoveredOnEveryScreenShape) {
    UIManger::Instance()->Push("SharePanel");
    Frames(1);
    BasePanel* overlay = UIManger::Instance()->GetUI("SharePanel");
    ASSERT_NE(overlay, nullptr);
    eng::Transform* box = TransformExtension::FindRecursively(overlay->transform(), "StatusBox");
    eng::Transform* back = TransformExtension::FindRecursively(hud->transform(), "BackBtn");
    ASSERT_TRUE(box && back);
    // Screen rectangles of both, as drawn: they must not touch.
    auto bounds = [](eng::Transform* t) {
        eng::Vec3 c[4];
        t->gameObject()->rectTransform()->GetWorldCorners(c);
        // The corners run round the rectangle from the lower left, so 0 and 2 are opposite ones
        // and give left, bottom, right and top.
        return std::array<float, 4>{c[0].x, c[0].y, c[2].x, c[2].y};
    };
    for (const eng::Vec2 screen :
         {eng::Vec2{1920, 1080}, eng::Vec2{1440, 1080}, eng::Vec2{2520, 1080}, eng::Vec2{1280, 720}}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        eng::Platform::SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        Frames(1);
        // The scalers are applied by hand so that the corners are read for the new screen size.
        for (eng::Canvas* canvas : eng::Canvas::RootCanvases())
            canvas->ApplyScaler();
        const auto a = bounds(box), b = bounds(back);
        // A box without width could count as apart from the button without showing anything, so it
        // is ruled out first.
        ASSERT_LT(a[0], a[2]);
        // Two rectangles are apart when one ends before the other begins on at least one axis. A
        // shared edge still counts as apart.
        const bool apart = a[2] <= b[0] || b[2] <= a[0] || a[3] <= b[1] || b[3] <= a[1];
        EXPECT_TRUE(apart) << "overlay " << a[0] << "," << a[1] << "-" << a[2] << "," << a[3] << " back "
                           << b[0] << "," << b[1] << "-" << b[2] << "," << b[3];
    }
    // The screen size is set for the whole platform and not for this fixture, so it is put back
    // for whatever runs next.
    eng::Platform::SetScreenSize(1920, 1080);
}
