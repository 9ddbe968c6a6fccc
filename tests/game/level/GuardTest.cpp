// The framework's state machine (its refusals and their log lines) and the guard that walks, stops for an
// "Enemy" and walks on.
#include <sstream>

#include "MechanismFixture.h"
#include "game/level/FSMSystem.h"
#include "game/level/Guard.h"

namespace {

using Lines = std::vector<std::string>;

/// The log lines since the last clear, without their level prefix.
Lines LogLines() {
    // getline splits the capture at newlines, so each entry is one logged line in the order it was
    // written. Tests compare the whole list, so an extra or missing line fails them as well as a
    // wrong one.
    Lines out;
    std::istringstream in(eng::Log::Captured());
    for (std::string line; std::getline(in, line);) {
        // A line without both the leading '[' and a "] " is kept whole. An empty line is kept too:
        // line[0] of an empty std::string is the null character, which is not '['.
        size_t end = line.find("] ");
        out.push_back(line[0] == '[' && end != std::string::npos ? line.substr(end + 2) : line);
    }
    return out;
}

/// A state that records its hooks.
class ProbeState : public FSMState {
public:
    // Holds a reference to the caller's list, so that list must outlive the state. Probes sharing
    // one list show the order of hooks across states.
    ProbeState(StateId id, Lines& calls) : FSMState(id), _calls(calls) {}
    void OnEnter(const Args&) override { _calls.push_back(Name() + ".OnEnter"); }
    void OnStay(const Args&) override { _calls.push_back(Name() + ".OnStay"); }
    void OnExit(const Args&) override { _calls.push_back(Name() + ".OnExit"); }

private:
    // Any id but patrol reads as "attack", the null id included, so only patrol and attack probes
    // give names that can be relied on.
    std::string Name() const { return ID() == StateId::patrol ? "patrol" : "attack"; }
    Lines& _calls;
};

// The machine is handed pointers to the two probes. As the last member it is destroyed first, so
// those states are still alive whenever it exists.
class StateMachineTest : public ::testing::Test {
protected:
    // The capture is shared through eng::Log, so lines left by an earlier test would otherwise
    // appear in LogLines().
    void SetUp() override { eng::Log::ClearCaptured(); }
    Lines calls;
    ProbeState patrol{StateId::patrol, calls};
    ProbeState attack{StateId::attack, calls};
    FSMSystem fsm;
};

TEST_F(StateMachineTest, RefusedOperationsLogTheirLineAndChangeNothing) {
    // One transition and one registered state are enough to reach each refusal below: FindTarget
    // and patrol are the duplicates, LostTarget and attack the missing ones.
    patrol.RegisterTranstion(Transitons::FindTarget, StateId::attack);
    fsm.AddState(&patrol);
    ProbeState nobody(StateId::nullStateId, calls);
    // A different object with an id that is already taken, so the refusal has to come from
    // comparing ids and not pointers.
    ProbeState secondPatrol(StateId::patrol, calls);
    struct Case {
        std::function<void()> op;
        const char* line;
    };
    const Case cases[] = {
        {[&] { patrol.RegisterTranstion(Transitons::nullTransiton, StateId::attack); },
         "状态条件为空,添加失败"},
        {[&] { patrol.RegisterTranstion(Transitons::FindTarget, StateId::patrol); },
         "状态条件已存在,不能重复添加"},
        {[&] { patrol.DelTranstion(Transitons::nullTransiton); }, "状态条件为空,删除失败"},
        {[&] { patrol.DelTranstion(Transitons::LostTarget); }, "状态条件不存在,删除失败"},
        {[&] { EXPECT_EQ(patrol.GetStateId(Transitons::nullTransiton), StateId::nullStateId); },
         "状态条件为空,返回空"},
        {[&] { EXPECT_EQ(patrol.GetStateId(Transitons::LostTarget), StateId::nullStateId); },
         "状态条件不存在,返回空"},
        {[&] { fsm.AddState(&nobody); }, "状态为空,添加失败"},
        {[&] { fsm.AddState(&secondPatrol); }, "状态已存在,不能重复添加"},
        {[&] { fsm.DelState(&nobody); }, "状态为空,删除失败"},
        {[&] { fsm.DelState(&attack); }, "状态不存在,删除失败"},
        {[&] { EXPECT_EQ(fsm.GetState(StateId::nullStateId), nullptr); }, "状态为空,返回空"},
        {[&] { EXPECT_EQ(fsm.GetState(StateId::attack), nullptr); }, "状态不存在,返回空"},
    };
    // The rows run against the same objects, so a refusal that did change something could also
    // upset the rows after it. Clearing before each row leaves only that row's line to compare.
    for (const Case& c : cases) {
        eng::Log::ClearCaptured();
        c.op();
        EXPECT_EQ(LogLines(), Lines{c.line});
    }
    // The entries that were there stay.
    EXPECT_EQ(patrol.GetStateId(Transitons::FindTarget), StateId::attack);
    EXPECT_EQ(fsm.GetState(StateId::patrol), &patrol); // the first registered one
    EXPECT_TRUE(calls.empty());
}

// The eight hooks split into enter and stay from InitState, then exit, enter and stay from each of
// the two transitions. Stay comes once per entry here, with no frame running in between.
TEST_F(StateMachineTest, TransitionsCallExitThenEnterAndStayOnce) {
    patrol.RegisterTranstion(Transitons::FindTarget, StateId::attack);
    attack.RegisterTranstion(Transitons::LostTarget, StateId::patrol);
    fsm.AddState(&patrol);
    fsm.AddState(&attack);
    fsm.InitState(&patrol);
    fsm.TransitonState(Transitons::FindTarget);
    EXPECT_EQ(fsm.CurrentState(), &attack);
    fsm.TransitonState(Transitons::LostTarget);
    EXPECT_EQ(calls, (Lines{"patrol.OnEnter", "patrol.OnStay", "patrol.OnExit", "attack.OnEnter",
                            "attack.OnStay", "attack.OnExit", "patrol.OnEnter", "patrol.OnStay"}));
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(StateMachineTest, RefusedTransitionsLeaveTheState) {
    patrol.RegisterTranstion(Transitons::FindTarget, StateId::attack);
    fsm.AddState(&patrol);
    fsm.InitState(&patrol);
    // InitState has already run patrol's hooks. Dropping them lets the last check prove that the
    // refused transitions ran none.
    calls.clear();

    fsm.TransitonState(Transitons::nullTransiton);
    EXPECT_EQ(LogLines(), Lines{"转换条件为空值,状态转换失败"});
    eng::Log::ClearCaptured();
    // The second expected line is the one GetStateId logs for a missing condition, so this refusal
    // logs twice: the machine's own line first, then the state's.
    fsm.TransitonState(Transitons::LostTarget);
    EXPECT_EQ(LogLines(), (Lines{"当前状态不包含对应的转换条件,状态转换失败", "状态条件不存在,返回空"}));
    eng::Log::ClearCaptured();
    fsm.TransitonState(Transitons::FindTarget); // its target is not registered: silent
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(fsm.CurrentState(), &patrol);
    EXPECT_TRUE(calls.empty());
}

TEST_F(StateMachineTest, DeletedTransitionsAndStatesAreGone) {
    patrol.RegisterTranstion(Transitons::FindTarget, StateId::attack);
    patrol.DelTranstion(Transitons::FindTarget);
    EXPECT_TRUE(patrol.relDic().empty());
    fsm.AddState(&attack);
    fsm.DelState(&attack);
    eng::Log::ClearCaptured();
    EXPECT_EQ(fsm.GetState(StateId::attack), nullptr);
    EXPECT_EQ(LogLines(), Lines{"状态不存在,返回空"});
}

class GuardTest : public MechanismFixture {
protected:
    void SetUp() override {
        MechanismFixture::SetUp();
        _guardObject = Area("Guard", {0, 0}, {2, 2});
        _guard = _guardObject->AddComponent<Guard>();
        // One frame gets the guard going, so StartsWalking can read the first patrol lines without
        // stepping further.
        Frames(1);
    }
    float X() const { return _guardObject->transform()->localPosition().x; }
    /// An object of `tag` with a dynamic body, away from the guard.
    eng::GameObject* Visitor(const std::string& tag) {
        return Body("Visitor", {50, 0}, {0.5f, 0.5f}, false, tag);
    }
    /// Puts the visitor at `offset` from the guard's current place (the guard walks), or far away; the log
    /// capture starts afresh.
    void Put(eng::GameObject* v, bool inside, float offset = 0) {
        // Cleared before the move, so the log afterwards holds only what this one physics step
        // caused. X() is read at the call, since the guard may have walked since the last one.
        eng::Log::ClearCaptured();
        Place(v, inside ? eng::Vec2{X() + offset, 0} : eng::Vec2{50, 0});
        Steps(1);
    }

    eng::GameObject* _guardObject = nullptr;
    Guard* _guard = nullptr;
};

TEST_F(GuardTest, StartsWalking) {
    EXPECT_EQ(LogLines(), (Lines{"开始巡逻状态", "巡逻状态中"}));
    EXPECT_EQ(_guard->fsmSystem->CurrentState(), _guard->patrolState.get());
    EXPECT_EQ(_guard->patrolState->ID(), StateId::patrol);
    EXPECT_EQ(_guard->attackState->ID(), StateId::attack);
    // The samples fall about 1, 2.1 and 4 seconds into the walk: on the way out, near the far end
    // at x = 2, and back near the start. One leg therefore takes about two seconds.
    Seconds(1);
    EXPECT_GT(X(), 0.5f);
    Seconds(1.1);
    EXPECT_NEAR(X(), 2, 0.1f);
    Seconds(1.9);
    EXPECT_LT(X(), 0.3f); // and back, without end
    EXPECT_TRUE(_guard->walkTween.IsActive());
}

TEST_F(GuardTest, StandsWhileAnEnemyIsInsideAndWalksOnFromThere) {
    // Moves the guard off its starting point, so that resuming from where it stood can be told
    // apart from starting over at 0.
    Seconds(0.5);
    eng::GameObject* enemy = Visitor("Enemy");
    Put(enemy, true);
    EXPECT_EQ(LogLines(), (Lines{"结束巡逻状态", "开始攻击状态", "攻击状态中"}));
    EXPECT_EQ(_guard->fsmSystem->CurrentState(), _guard->attackState.get());
    float stood = X();
    Seconds(1);
    // Exact equality is meant: a standing guard must not drift at all.
    EXPECT_EQ(X(), stood);
    Put(enemy, false);
    EXPECT_EQ(LogLines(), (Lines{"结束攻击状态", "开始巡逻状态", "巡逻状态中"}));
    Frames(2);
    EXPECT_GT(X(), stood); // resumed from where it stopped, still heading out
    EXPECT_LT(X(), stood + 0.2f);
}

TEST_F(GuardTest, ASecondEnemyChangesNothingAndTheFirstToLeaveSetsTheGuardWalking) {
    eng::GameObject* first = Visitor("Enemy");
    eng::GameObject* second = Visitor("Enemy");
    Put(first, true);
    // Boxes 0.5 wide with centres 0.6 apart leave a gap of 0.1, and the second is still within the
    // guard's half width of 1.
    Put(second, true, 0.6f); // beside the first, not pushing it
    // The attack state has no transition for a second sighting, so the machine refuses it with two
    // lines. Enemies are not counted, which is why the first exit below already returns the guard
    // to patrol.
    EXPECT_EQ(LogLines(), (Lines{"当前状态不包含对应的转换条件,状态转换失败", "状态条件不存在,返回空"}));
    EXPECT_EQ(_guard->fsmSystem->CurrentState(), _guard->attackState.get());
    Put(first, false);
    EXPECT_EQ(LogLines(), (Lines{"结束攻击状态", "开始巡逻状态", "巡逻状态中"}));
    float x = X();
    Frames(3);
    EXPECT_NE(X(), x); // walking although the second is still inside
    Place(second, {50, 0});
    eng::Log::ClearCaptured();
    Steps(1);
    // The guard is already on patrol, which has no transition for losing a target, so the second
    // exit is refused in the same way.
    EXPECT_EQ(LogLines(), (Lines{"当前状态不包含对应的转换条件,状态转换失败", "状态条件不存在,返回空"}));
    EXPECT_EQ(_guard->fsmSystem->CurrentState(), _guard->patrolState.get());
}

TEST_F(GuardTest, OtherTagsAreIgnored) {
    eng::GameObject* player = Visitor("Player");
    Put(player, true);
    Put(player, false);
    // Put clears the capture, so this sees only the leaving step. An entry that had counted would
    // still show, either as the change back logged here or as a guard left in the attack state
    // below.
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(_guard->fsmSystem->CurrentState(), _guard->patrolState.get());
}

} // namespace
