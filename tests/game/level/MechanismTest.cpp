// The sliding bridge, seesaw, folding bridge and raft: what they tell the vehicle, when, and how they move.
#include <cmath>

#include "MechanismFixture.h"
#include "game/level/BalanceBridge.h"
#include "game/level/BridgeCtr.h"
#include "game/level/JointBridgeCtr.h"
#include "game/level/RaftCtr.h"

namespace {

// Signed angle for comparing with targets such as -12: 348 gives -12, while 12 stays 12.
float ZAngle(eng::GameObject* go) {
    float z = go->transform()->localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

class MechanismTest : public MechanismFixture {
protected:
    /// A kinematic bridge at `at` with a started BridgeCtr.
    BridgeCtr* Bridge(eng::Vec2 at = {0, 0}) {
        // The body is added before BridgeCtr, and the frame lets the component start. Without a
        // body it would log and its actions would do nothing.
        eng::GameObject* go = Body("Bridge", at, {3, 0.4f}, true);
        auto* bridge = go->AddComponent<BridgeCtr>();
        Frames(1);
        return bridge;
    }
    eng::Vec2 PositionOf(BridgeCtr* bridge) { return bridge->GetComponent<eng::Rigidbody2D>()->position(); }
};

// One action with both distances set. Up and down must use only distanceY, left and right only
// distanceX; expectedDelta is the offset from the starting point, not the final position.
struct MoveCase {
    const char* action;
    float distanceX, distanceY;
    eng::Vec2 expectedDelta;
};

class BridgeMoveTest : public MechanismTest, public ::testing::WithParamInterface<MoveCase> {};

// The operation is looked up by name in the component's type and called with no arguments, so the
// test covers the registered names as well as the movement. An action name that is not registered
// would break the lookup.
TEST_P(BridgeMoveTest, MovesItsBodyOneStepOverTimeAndSendsDriveAgainAtStartAndEnd) {
    const MoveCase& c = GetParam();
    BridgeCtr* bridge = Bridge({1, 2});
    bridge->DistanceX = c.distanceX;
    bridge->DistanceY = c.distanceY;
    bridge->Time = 1.5f;
    // No frame runs between this reading and the call, so the first message must carry exactly
    // this time.
    double start = eng::Time::time();
    const eng::ComponentType* type = bridge->Type();
    ASSERT_NE(type, nullptr);
    type->FindOperation(c.action)->call(bridge, {});

    auto drive = WithKey(SysConst::MVC_CarOperator_DirverState);
    ASSERT_EQ(drive.size(), 1u); // at once, as the move starts
    EXPECT_EQ(drive[0].time, start);
    // Half of the 1.5 s move. UpAction from y = 2 should stand near 2.75; the tolerance of 0.05
    // allows for a frame or two of travel.
    Seconds(0.75);
    eng::Vec2 half = PositionOf(bridge);
    EXPECT_NEAR(half.x, 1 + c.expectedDelta.x / 2, 0.05f); // linear: half way at half time
    EXPECT_NEAR(half.y, 2 + c.expectedDelta.y / 2, 0.05f);
    // Now 1.75 s have passed, a quarter of a second beyond the end of the move.
    Seconds(1);
    drive = WithKey(SysConst::MVC_CarOperator_DirverState);
    ASSERT_EQ(drive.size(), 2u);
    // The move can only end on a frame, so the second message may be off by up to one and a half
    // frames.
    EXPECT_NEAR(drive[1].time - start, 1.5, 1.5 * kFrame);
    for (const Sent& s : drive)
        EXPECT_TRUE(std::any_cast<bool>(s.value));
    EXPECT_EQ(_sent.size(), 2u); // with nothing bound, that is all it sends
    eng::Vec2 end = PositionOf(bridge);
    EXPECT_NEAR(end.x, 1 + c.expectedDelta.x, 1e-4f);
    EXPECT_NEAR(end.y, 2 + c.expectedDelta.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, BridgeMoveTest,
    ::testing::Values(MoveCase{"UpAction", 2, 1.5f, {0, 1.5f}}, MoveCase{"DownAction", 2, 1.5f, {0, -1.5f}},
                      MoveCase{"LeftAction", 2, 1.5f, {-2, 0}}, MoveCase{"RightAction", 2, 1.5f, {2, 0}},
                      // Left at 0: the moves still take their time and call back twice.
                      MoveCase{"LeftAction", 0, 1, {0, 0}}, MoveCase{"RightAction", 0, 1, {0, 0}}),
    [](const auto& info) {
        // Test names must be unique within the suite. LeftAction and RightAction occur twice, so
        // their zero-distance cases become LeftActionAtZero and RightActionAtZero.
        return std::string(info.param.action) + (info.param.distanceX == 0 ? "AtZero" : "");
    });

// The second listener on the vehicle's channel and the bound callback write into one list, which
// shows their relative order. The move fires twice, at its start and its end, and both times the
// message precedes the callback.
TEST_F(MechanismTest, EveryFiringSendsDriveAgainBeforeTheBoundCallbacks) {
    BridgeCtr* bridge = Bridge();
    std::vector<std::string> order;
    MsgCenter::AddMsgListener(SysConst::MVC_CarOperator,
                              [&order](const MessageData& d) { order.push_back(d.Key); });
    bridge->CallBack.AddListener([&order] { order.push_back("bound"); });
    bridge->UpAction();
    Seconds(2.2);
    EXPECT_EQ(order, (std::vector<std::string>{SysConst::MVC_CarOperator_DirverState, "bound",
                                               SysConst::MVC_CarOperator_DirverState, "bound"}));
}

// The first move runs from 0 to 1 between 0 s and 2 s, the second from about 0.5 to 1.5 between 1
// s and 3 s. At 2.2 s two starts and one end have been sent, which makes three messages; at 3.4 s
// the second end makes four. The final height follows the second move's own start, not the first
// move's target.
TEST_F(MechanismTest, ASecondActionDuringAMoveStartsFromWhereTheBridgeStandsAndLeavesTheFirstRunning) {
    BridgeCtr* bridge = Bridge();
    bridge->UpAction();
    Seconds(1);
    float midway = PositionOf(bridge).y;
    EXPECT_NEAR(midway, 0.5f, 0.05f);
    bridge->UpAction(); // to midway + 1, over 2 s
    Seconds(1.2);
    EXPECT_EQ(WithKey(SysConst::MVC_CarOperator_DirverState).size(), 3u); // the first one ended
    Seconds(1.2);
    EXPECT_EQ(WithKey(SysConst::MVC_CarOperator_DirverState).size(), 4u);
    EXPECT_NEAR(PositionOf(bridge).y, midway + 1, 1e-3f);
}

// The missing body is reported in the first frame. After that an action must send no message
// either, even though a normal move sends one at once.
TEST_F(MechanismTest, WithoutABodyTheBridgeLogsAndStaysPut) {
    eng::GameObject* go = eng::GameObject::Create("LooseBridge");
    auto* bridge = go->AddComponent<BridgeCtr>();
    Frames(1);
    EXPECT_TRUE(eng::Log::Contains("no Rigidbody2D"));
    bridge->UpAction();
    Seconds(2.5);
    EXPECT_TRUE(_sent.empty());
    EXPECT_EQ(go->transform()->position().y, 0.0f);
}

// The operations send at once, so no frame is run here. The component reuses a single record, and
// a call without a value leaves the old one in it. Sent keeps its own copy of each value, which is
// why the first message still reads false after the later calls have changed the record.
TEST_F(MechanismTest, MessageOperationsSendTheirKeysAndValuesOverOneRecord) {
    eng::GameObject* go = eng::GameObject::Create("Raft");
    auto* raft = go->AddComponent<RaftCtr>();
    raft->Velocity = {3, 8};
    raft->CarMoveState(false);
    raft->AddForce();
    raft->RecoverState();
    raft->NoLeftRow();
    raft->YesLeftRow();
    raft->CarMoveState(true);
    ASSERT_EQ(_sent.size(), 6u);
    // Written out as literals instead of SysConst names, so that a change to the constants' text
    // is noticed.
    const char* keys[] = {"MVC_CarOperator_DirverState",    "MVC_CarOperator_AddHVForce",
                          "MVC_CarOperator_RecoverHVState", "MVC_CarOperator_NoLeftRow",
                          "MVC_CarOperator_YesLeftRow",     "MVC_CarOperator_DirverState"};
    for (size_t i = 0; i < _sent.size(); ++i) {
        EXPECT_EQ(_sent[i].channel, "MVC_CarOperator");
        EXPECT_EQ(_sent[i].key, keys[i]);
    }
    EXPECT_FALSE(std::any_cast<bool>(_sent[0].value));
    eng::Vec2 launch = std::any_cast<eng::Vec2>(_sent[1].value);
    EXPECT_EQ(launch.x, 3.0f);
    EXPECT_EQ(launch.y, 8.0f);
    // The three messages without a value carry what the record held from the launch.
    for (size_t i = 2; i < 5; ++i)
        EXPECT_NE(std::any_cast<eng::Vec2>(&_sent[i].value), nullptr) << keys[i];
    // The last call put a bool back over the launch vector, and the record keeps the key of that
    // call.
    EXPECT_TRUE(std::any_cast<bool>(_sent[5].value));
    EXPECT_EQ(raft->messageData().Key, "MVC_CarOperator_DirverState");
}

// The whole play list is compared, so a second play would fail. The sound must also be a one-shot.
TEST_F(MechanismTest, TheRaftPlaysTheRiverSoundOnce) {
    auto* raft = eng::GameObject::Create("Raft")->AddComponent<RaftCtr>();
    raft->PlayAudio();
    ASSERT_EQ(Plays(), (std::vector<std::string>{"Battle_CrossRiver"}));
    EXPECT_TRUE(eng::Audio::Recording()->plays()[0].oneShot);
}

// The targets are fixed angles, not turns added to the current one. A second RotateRight therefore
// stays at -12 instead of reaching -24, and RotateLeft swings through 24 degrees to 12 in the same
// two seconds.
TEST_F(MechanismTest, TheSeesawTipsToAbsoluteAnglesOverTwoSeconds) {
    eng::GameObject* go = eng::GameObject::Create("Seesaw");
    auto* seesaw = go->AddComponent<BalanceBridge>();
    seesaw->RotateRight();
    Seconds(1);
    float midway = ZAngle(go);
    EXPECT_LT(midway, -6); // the default ease is ahead of linear half way
    EXPECT_GT(midway, -12);
    Seconds(1.1);
    EXPECT_NEAR(ZAngle(go), -12, 1e-3f);
    seesaw->RotateRight();
    Seconds(2.1);
    EXPECT_NEAR(ZAngle(go), -12, 1e-3f); // twice in a row stays at −12
    seesaw->RotateLeft();
    Seconds(2.1);
    EXPECT_NEAR(ZAngle(go), 12, 1e-3f);
    EXPECT_TRUE(_sent.empty());
}

// A three-segment bridge whose joints start at 5 degrees, so a fold that used absolute angles
// would show up as wrong results.
class JointBridgeTest : public MechanismTest {
protected:
    // The joints must exist before the frame at the end, because JointBridgeCtr looks them up by
    // name among its descendants. The counter is bound before any fold can complete.
    void SetUp() override {
        MechanismTest::SetUp();
        _root = eng::GameObject::Create("FoldBridge");
        eng::Transform* parent = _root->transform();
        for (const char* n : {"Joint00", "Joint01", "Joint02"}) {
            eng::GameObject* joint = eng::GameObject::Create(n, parent);
            joint->transform()->SetLocalEulerAngles({0, 0, 5}); // a rest angle of its own
            _joints.push_back(joint);
            // Makes the next joint a child of this one, so Joint02 hangs two levels below Joint00.
            parent = joint->transform();
        }
        _bridge = _root->AddComponent<JointBridgeCtr>();
        _bridge->CompleteCallBack.AddListener([this] { ++_completed; });
        Frames(1);
    }
    // Local angles in the order Joint00, Joint01, Joint02. A joint's reading does not include the
    // turn of the joints above it.
    std::vector<float> Angles() {
        std::vector<float> out;
        for (eng::GameObject* j : _joints)
            out.push_back(ZAngle(j));
        return out;
    }
    // Compares as many entries as `want` has, so `got` must be at least that long.
    static void ExpectAngles(const std::vector<float>& got, std::vector<float> want) {
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_NEAR(got[i], want[i], 1e-3f) << "Joint0" << i;
    }

    eng::GameObject* _root = nullptr;
    std::vector<eng::GameObject*> _joints;
    JointBridgeCtr* _bridge = nullptr;
    int _completed = 0;
};

// Folding turns the first joint by -10 and the other two by +10, so 5, 5, 5 becomes -5, 15, 15.
// The completion count goes up once per finished fold: it is 1 after the first and 2 after the
// second, so the unfolding in between adds nothing.
TEST_F(JointBridgeTest, FoldsAllThreeSegmentsTogetherThenCallsBackAndUnfoldsBackward) {
    Seconds(1);
    ExpectAngles(Angles(), {5, 5, 5}); // paused until worked
    _bridge->StartActiveJoint();
    Seconds(1.25);
    std::vector<float> half = Angles();
    EXPECT_LT(half[0], 5);
    EXPECT_GT(half[1], 5);
    EXPECT_NEAR(half[1], half[2], 1e-3f);
    EXPECT_EQ(_completed, 0);
    Seconds(1.4);
    ExpectAngles(Angles(), {-5, 15, 15});
    EXPECT_EQ(_completed, 1);
    Seconds(1);
    EXPECT_EQ(_completed, 1); // kept, not replayed by itself
    _bridge->RemindActiveJoint();
    Seconds(2.7);
    ExpectAngles(Angles(), {5, 5, 5});
    _bridge->StartActiveJoint();
    Seconds(2.7);
    ExpectAngles(Angles(), {-5, 15, 15});
    EXPECT_EQ(_completed, 2);
}

// Only one second of folding has to be undone, so 1.5 s and two frames are enough to return to
// rest. The end was never reached, so the completion callback must not fire.
TEST_F(JointBridgeTest, ReversedMidwayTurnsBackFromWhereItStands) {
    _bridge->StartActiveJoint();
    Seconds(1);
    float reached = Angles()[1];
    _bridge->RemindActiveJoint();
    Frames(2);
    EXPECT_LT(Angles()[1], reached);
    Seconds(1.5);
    ExpectAngles(Angles(), {5, 5, 5});
    EXPECT_EQ(_completed, 0);
}

// The sequence still stands at its beginning, so running it backward has nowhere to go and counts
// as no completion.
TEST_F(JointBridgeTest, UnfoldingBeforeAnyFoldLeavesTheBridgeWhereItIs) {
    _bridge->RemindActiveJoint();
    Seconds(3);
    ExpectAngles(Angles(), {5, 5, 5});
    EXPECT_EQ(_completed, 0);
}

// Only Joint00 exists, so no sequence is built. Both operations must then simply return, and the
// closing seconds check that later frames cope as well.
TEST_F(MechanismTest, AFoldingBridgeWithoutItsSegmentsLogsAndIgnoresItsOperations) {
    eng::GameObject* go = eng::GameObject::Create("BrokenBridge");
    eng::GameObject::Create("Joint00", go->transform());
    auto* bridge = go->AddComponent<JointBridgeCtr>();
    Frames(1);
    EXPECT_TRUE(eng::Log::Contains("no descendant \"Joint01\""));
    EXPECT_FALSE(bridge->selfSeq().IsActive());
    bridge->StartActiveJoint();
    bridge->RemindActiveJoint();
    Seconds(3);
}

} // namespace
