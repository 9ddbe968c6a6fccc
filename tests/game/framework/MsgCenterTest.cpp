/*
 * Checks that a message sent on a named channel reaches that channel's handlers at once and in
 * registration order, and pins what happens when handlers are added, removed or cleared, even from
 * inside a running handler. Recorded handlers write into one vector in the fixture, so a test
 * compares a single ordered trace of calls. The channel table is static and outlives a test, which
 * is why the fixture empties it on both sides. The last test stands apart: it checks text
 * constants and a save-file key that follows the engine settings.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "game/framework/MsgCenter.h"
#include "game/framework/SysConst.h"

namespace {
class MsgCenterTest : public ::testing::Test {
protected:
    // Gives an empty table even if code run earlier in the same process registered handlers.
    void SetUp() override { MsgCenter::ClearALLMsgListener(); }
    // Recorded handlers hold a pointer to this fixture, so one left in the static table would
    // write into a destroyed object on a later send.
    void TearDown() override { MsgCenter::ClearALLMsgListener(); }

    // Each call makes a handler with an identity of its own, even for the same name, so a test
    // that wants to remove one must keep the returned object. When run, it appends name, colon and
    // key: Recorder("a") given key "K" adds "a:K".
    MessageHandler Recorder(const std::string& who) {
        return MessageHandler(
            [this, who](const MessageData& data) { calls.push_back(who + ":" + data.Key); });
    }
    std::vector<std::string> calls;
};
} // namespace

TEST_F(MsgCenterTest, ReceiversGetTheMessageInRegistrationOrder) {
    MsgCenter::AddMsgListener(SysConst::MVC_BattlePanel, Recorder("a"));
    MsgCenter::AddMsgListener(SysConst::MVC_BattlePanel, Recorder("b"));
    // Sits on another channel; its absence from the trace shows that a send doesn't leak across
    // channels.
    MsgCenter::AddMsgListener(SysConst::MVC_CarOperator, Recorder("other"));
    MessageData data(SysConst::MVC_BattlePanel_CompleteGame, {});
    MsgCenter::SendMessage(SysConst::MVC_BattlePanel, data);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a:MVC_BattlePanel_CompleteGame", "b:MVC_BattlePanel_CompleteGame"}));
}

TEST_F(MsgCenterTest, TheSameRecordWithItsPayloadReachesEveryHandler) {
    std::vector<float> seen;
    MessageHandler read([&](const MessageData& data) {
        // A failed ASSERT returns from this lambda only. That is enough to keep the dereference
        // below away from null, while the test body carries on.
        ASSERT_NE(data.ValuesAs<float>(), nullptr);
        EXPECT_EQ(data.ValuesAs<int>(), nullptr); // no conversion: the catalogue fixes the type
        seen.push_back(*data.ValuesAs<float>());
    });
    MsgCenter::AddMsgListener(SysConst::MVC_BattlePanel, read);
    MessageData record;
    record.Key = SysConst::MVC_BattlePanel_UpdateEnergy;
    record.Values = 20.0f;
    MsgCenter::SendMessage(SysConst::MVC_BattlePanel, record);
    record.Values = -5.0f; // the sender overwrites its own record before each send
    MsgCenter::SendMessage(SysConst::MVC_BattlePanel, record);
    EXPECT_EQ(seen, (std::vector<float>{20.0f, -5.0f}));
}

TEST_F(MsgCenterTest, DuplicateRegistrationRunsTwiceAndOneRemovalLeavesOne) {
    // One object registered twice, so both entries share an identity and a removal could match
    // either of them.
    MessageHandler twice = Recorder("h");
    MsgCenter::AddMsgListener(SysConst::MVC_CarOperator, twice);
    MsgCenter::AddMsgListener(SysConst::MVC_CarOperator, twice);
    MessageData data(SysConst::MVC_CarOperator_NoLeftRow, {});
    MsgCenter::SendMessage(SysConst::MVC_CarOperator, data);
    EXPECT_EQ(calls.size(), 2u);

    calls.clear();
    MsgCenter::RemoveMsgListener(SysConst::MVC_CarOperator, twice);
    MsgCenter::SendMessage(SysConst::MVC_CarOperator, data);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(MsgCenterTest, RemovalTakesTheMostRecentRegistrationAndOnlyThatHandler) {
    MessageHandler a = Recorder("a");
    MessageHandler b = Recorder("b");
    // The list becomes a, b, a, b. Removing a takes the later one and leaves a, b, b; taking the
    // first instead would leave b, a, b and change the trace.
    for (const MessageHandler& h : {a, b, a, b})
        MsgCenter::AddMsgListener(SysConst::MVC_LevelPanel, h);
    MsgCenter::RemoveMsgListener(SysConst::MVC_LevelPanel, a);
    MsgCenter::RemoveMsgListener(SysConst::MVC_LevelPanel, Recorder("a")); // a different handler: no effect
    MessageData data("K", {});
    MsgCenter::SendMessage(SysConst::MVC_LevelPanel, data);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:K", "b:K", "b:K"}));
}

// The two removal overloads differ: given a handler, it takes out one entry and keeps the channel
// with a count of zero; given just the channel, it drops the channel with its handlers.
TEST_F(MsgCenterTest, EmptiedChannelStaysKnownButRemovingTheChannelForgetsIt) {
    MessageHandler h = Recorder("h");
    MsgCenter::AddMsgListener(SysConst::MVC_CarOperator, h);
    MsgCenter::RemoveMsgListener(SysConst::MVC_CarOperator, h);
    EXPECT_TRUE(MsgCenter::HasChannel(SysConst::MVC_CarOperator));
    EXPECT_EQ(MsgCenter::ListenerCount(SysConst::MVC_CarOperator), 0u);

    MsgCenter::AddMsgListener(SysConst::MVC_CarOperator, h);
    MsgCenter::RemoveMsgListener(SysConst::MVC_CarOperator);
    EXPECT_FALSE(MsgCenter::HasChannel(SysConst::MVC_CarOperator));
    MessageData data(SysConst::MVC_CarOperator_GameOver, {});
    MsgCenter::SendMessage(SysConst::MVC_CarOperator, data); // dropped until a controller registers again
    EXPECT_TRUE(calls.empty());

    // Registering is enough to bring a forgotten channel back, and the old h doesn't return with
    // it.
    MsgCenter::AddMsgListener(SysConst::MVC_CarOperator, Recorder("next"));
    MsgCenter::SendMessage(SysConst::MVC_CarOperator, data);
    EXPECT_EQ(calls, (std::vector<std::string>{"next:MVC_CarOperator_GameOver"}));
}

TEST_F(MsgCenterTest, ALambdaRegistersDirectlyAndGoesWithItsChannel) {
    int count = 0;
    // No handler object is kept here, so this entry can't be named in a removal; dropping the
    // whole channel is how the test ends it.
    MsgCenter::AddMsgListener(SysConst::MVC_CarOperator, [&count](const MessageData&) { ++count; });
    MessageData data(SysConst::MVC_CarOperator_YesLeftRow, {});
    MsgCenter::SendMessage(SysConst::MVC_CarOperator, data);
    MsgCenter::RemoveMsgListener(SysConst::MVC_CarOperator);
    MsgCenter::SendMessage(SysConst::MVC_CarOperator, data);
    EXPECT_EQ(count, 1);
}

TEST_F(MsgCenterTest, UnknownChannelsAndEmptyHandlersAreIgnored) {
    MessageData data("K", 1);
    MsgCenter::SendMessage("MVC_Nobody", data);
    MsgCenter::RemoveMsgListener("MVC_Nobody", Recorder("x"));
    MsgCenter::RemoveMsgListener("MVC_Nobody");
    // Neither the send nor the two removals may create the channel as a side effect, as a map
    // lookup that inserts would.
    EXPECT_FALSE(MsgCenter::HasChannel("MVC_Nobody"));
    // Two forms of empty: a default-made handler and an empty function converted to one. Only the
    // count is checked, so whether the channel becomes known stays open.
    MsgCenter::AddMsgListener("MVC_Nobody", MessageHandler());
    MsgCenter::AddMsgListener("MVC_Nobody", MessageHandler::Function());
    EXPECT_EQ(MsgCenter::ListenerCount("MVC_Nobody"), 0u);
}

TEST_F(MsgCenterTest, ClearAllForgetsEveryChannel) {
    MsgCenter::AddMsgListener(SysConst::MVC_BattlePanel, Recorder("a"));
    MsgCenter::AddMsgListener(SysConst::MVC_LoadingPanel, Recorder("b"));
    MsgCenter::ClearALLMsgListener();
    // Asks HasChannel because a count of zero would also fit a channel that was merely emptied.
    EXPECT_FALSE(MsgCenter::HasChannel(SysConst::MVC_BattlePanel));
    EXPECT_FALSE(MsgCenter::HasChannel(SysConst::MVC_LoadingPanel));
}

TEST_F(MsgCenterTest, NestedSendsAreDeliveredBeforeTheOuterSendReturns) {
    MessageData inner(SysConst::MVC_CarOperator_GameOver, {});
    MsgCenter::AddMsgListener(SysConst::MVC_BattlePanel, MessageHandler([&](const MessageData&) {
                                  calls.push_back("hud");
                                  // Runs the car handler to its end before returning, so its entry
                                  // falls between "hud" and "hud-after". A queued delivery would
                                  // put it later.
                                  MsgCenter::SendMessage(SysConst::MVC_CarOperator, inner);
                                  calls.push_back("hud-after");
                              }));
    MsgCenter::AddMsgListener(SysConst::MVC_CarOperator, Recorder("car"));
    MessageData outer(SysConst::MVC_BattlePanel_GameOver, {});
    MsgCenter::SendMessage(SysConst::MVC_BattlePanel, outer);
    calls.push_back("sender-after");
    EXPECT_EQ(calls,
              (std::vector<std::string>{"hud", "car:MVC_CarOperator_GameOver", "hud-after", "sender-after"}));
}

TEST_F(MsgCenterTest, ChangesMadeDuringADeliveryApplyFromTheNextSend) {
    MessageHandler late = Recorder("late");
    MessageHandler second = Recorder("second");
    // Changes the channel while it is being delivered. late is added but not heard in this round,
    // and second is removed but still gets the message: the round keeps to the list as it stood
    // when the send began.
    MsgCenter::AddMsgListener(SysConst::MVC_CarOperator, MessageHandler([&](const MessageData&) {
                                  calls.push_back("first");
                                  MsgCenter::AddMsgListener(SysConst::MVC_CarOperator, late);
                                  MsgCenter::RemoveMsgListener(SysConst::MVC_CarOperator, second);
                              }));
    MsgCenter::AddMsgListener(SysConst::MVC_CarOperator, second);
    MessageData data("K", {});
    MsgCenter::SendMessage(SysConst::MVC_CarOperator, data);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second:K"}));

    calls.clear();
    MsgCenter::RemoveMsgListener(SysConst::MVC_CarOperator, late); // keep the next round to one "first"
    // Drops the channel during its own delivery. "first" runs ahead of it and adds late again, and
    // that entry goes with the channel too.
    MsgCenter::AddMsgListener(SysConst::MVC_CarOperator, MessageHandler([&](const MessageData&) {
                                  MsgCenter::RemoveMsgListener(
                                      SysConst::MVC_CarOperator); // the channel itself
                              }));
    MsgCenter::SendMessage(SysConst::MVC_CarOperator, data);
    EXPECT_FALSE(MsgCenter::HasChannel(SysConst::MVC_CarOperator));
}

TEST_F(MsgCenterTest, AFailingHandlerEndsTheDeliveryAndReachesTheSender) {
    MsgCenter::AddMsgListener(SysConst::MVC_BattlePanel, Recorder("before"));
    MsgCenter::AddMsgListener(SysConst::MVC_BattlePanel, MessageHandler([](const MessageData&) {
                                  // Nothing on the way catches this: it leaves through
                                  // SendMessage, and the handlers behind it are skipped, so
                                  // "after" is absent from the trace.
                                  throw std::runtime_error("bad payload");
                              }));
    MsgCenter::AddMsgListener(SysConst::MVC_BattlePanel, Recorder("after"));
    MessageData data("K", {});
    EXPECT_THROW(MsgCenter::SendMessage(SysConst::MVC_BattlePanel, data), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"before:K"}));
}

TEST(SysConst, SaveSuffixCarriesTheBuildPassword) {
    // Settings are process-wide, so the test starts from the defaults and loads them again once it
    // has changed them. The key is put together at each call and follows a changed setting without
    // a reload.
    eng::Settings::LoadDefaults();
    EXPECT_EQ(SysConst::KEYFILE_PLAYINFO(), "PlayerInfo.txt?encrypt=true&password=moqiufa90817263");
    eng::Settings::Set("savePassword", "build2024");
    EXPECT_EQ(SysConst::KEYFILE_PLAYINFO(), "PlayerInfo.txt?encrypt=true&password=build2024");
    eng::Settings::Set("savePassword", "");
    EXPECT_EQ(SysConst::KEYFILE_PLAYINFO(), "PlayerInfo.txt?encrypt=true&password=moqiufa90817263");
    eng::Settings::LoadDefaults();
    EXPECT_EQ(SysConst::MVC_AssetmblePanel_UpdateAssembleState, "MVC_AssetmblePanel_UpdateAssembleState");
    EXPECT_EQ(SysConst::ASSET_AUDIO_BA_GETGOX, "Battle_GetBox");
}
