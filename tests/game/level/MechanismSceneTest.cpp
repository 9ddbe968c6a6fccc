// The authored test level "TestMechanisms": every binding resolves by name, and a stand-in car carried
// through its areas works each mechanism and hazard. Gravity is off so that the car stays where it is put.
#include "MechanismFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/level/Guard.h"
#include "game/level/MovingPlatform.h"

namespace {

// A test moves the car with Visit and Away and then reads what the scene recorded. Nothing else
// carries it, so a test decides exactly in which physics steps it stands in an area.
class MechanismSceneTest : public MechanismFixture {
protected:
    // The base set-up comes first because it points the engine at the assets, clears the log and
    // starts recording. Messages and errors from loading the scene are therefore captured too.
    void SetUp() override {
        MechanismFixture::SetUp();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("TestMechanisms"));
        Frames(1);
        _car = eng::World::Find("TestCar");
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests use
        // _car without checking it.
        ASSERT_NE(_car, nullptr);
    }
    /// Puts the car at the centre of an authored object (plus `dy`) for one physics step.
    void Visit(const std::string& name, float dy = 0) {
        eng::Vec3 at = eng::World::Find(name)->transform()->position();
        Place(_car, {at.x, at.y + dy});
        Steps(1);
    }
    // Parks the car away from the areas visited here. The step lets physics notice the departure
    // before the next Visit.
    void Away() {
        Place(_car, {-8, 5});
        Steps(1);
    }
    // Keys from both channels in sending order, so comparing the whole list also rules out extra
    // messages.
    std::vector<std::string> Keys() const {
        std::vector<std::string> out;
        for (const Sent& s : _sent)
            out.push_back(s.key);
        return out;
    }
    // Angles above 180 are turned into negative ones, so 348 reads as -12.
    static float Z(const std::string& name) {
        float z = eng::World::Find(name, false)->transform()->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    eng::GameObject* _car = nullptr;
};

TEST_F(MechanismSceneTest, LoadsWithEveryBindingResolved) {
    EXPECT_EQ(eng::Log::Count(eng::LogLevel::Error), 0) << eng::Log::Captured();
    EXPECT_TRUE(eng::Log::Contains("开始巡逻状态"));
}

// The car is gone before the slide ends and the bridge still travels its 1.5 units. Two drive
// messages are expected, and the lamp must already be lit before the time for the move has run.
TEST_F(MechanismSceneTest, TheBridgeTriggerSlidesTheBridgeUp) {
    float y = eng::World::Find("SlideBridge")->transform()->position().y;
    Visit("BridgeTrigger");
    Away();
    EXPECT_TRUE(eng::World::Find("SlideBridgeLamp", false)->activeSelf());
    Seconds(2.2);
    EXPECT_NEAR(eng::World::Find("SlideBridge")->transform()->position().y, y + 1.5f, 1e-3f);
    EXPECT_EQ(Keys(), (std::vector<std::string>(2, SysConst::MVC_CarOperator_DirverState)));
}

// The seesaw sends nothing, so the one message in the list belongs to the fold. The car stays in
// FoldArea while the bridge folds, since leaving is what releases it.
TEST_F(MechanismSceneTest, TheSeesawTipsTowardTheCarAndTheFoldingBridgeFoldsThenReleasesIt) {
    Visit("SeesawRightArea");
    Away();
    Seconds(2.1);
    EXPECT_NEAR(Z("Seesaw"), -12, 1e-3f);
    Visit("FoldArea");
    Seconds(2.7);
    EXPECT_NEAR(Z("Joint00"), -10, 1e-3f);
    EXPECT_EQ(Keys(), (std::vector<std::string>{SysConst::MVC_CarOperator_DirverState}));
    Away();
    Seconds(2.7);
    EXPECT_NEAR(Z("Joint00"), 0, 1e-3f);
}

// Water is visited last because its sound would otherwise join the list that must hold only the
// crossing sound.
TEST_F(MechanismSceneTest, TheRaftCrossingLaunchAndLanding) {
    Visit("RaftTrigger");
    Away();
    Visit("LaunchTrigger");
    Away();
    Visit("LandingTrigger");
    Away();
    EXPECT_EQ(Keys(), (std::vector<std::string>{
                          SysConst::MVC_CarOperator_NoLeftRow, SysConst::MVC_CarOperator_YesLeftRow,
                          SysConst::MVC_CarOperator_AddHVForce, SysConst::MVC_CarOperator_DirverState,
                          SysConst::MVC_CarOperator_RecoverHVState}));
    eng::Vec2 launch = std::any_cast<eng::Vec2>(WithKey(SysConst::MVC_CarOperator_AddHVForce)[0].value);
    EXPECT_EQ(launch.x, 4.0f);
    EXPECT_EQ(launch.y, 6.0f);
    EXPECT_EQ(Plays(), (std::vector<std::string>{"Battle_CrossRiver"}));
    Visit("Water");
    EXPECT_EQ(Plays().back(), "Battle_CrossWater");
}

// The car spends three steps on the bar, one in Visit and two more, and each sends one stop
// message. Leaving adds none.
TEST_F(MechanismSceneTest, HazardsStopCollectionEndTheRunAndTheGuardStandsForTheIntruder) {
    Visit("Bar");
    Steps(2);
    Away();
    EXPECT_EQ(WithKey(SysConst::MVC_CarOperator_StopCollectState).size(), 3u);
    Visit("Stone");
    EXPECT_EQ(Plays().back(), "Battle_Silder");
    Away();
    Visit("Pool");
    EXPECT_TRUE(eng::World::Find("WaterMask", false)->activeSelf());
    EXPECT_EQ(WithKey(SysConst::MVC_BattlePanel_GameOver).size(), 1u);

    eng::GameObject* intruder = eng::World::Find("Intruder");
    // Cleared so that the attack line can only come from the intruder's arrival.
    eng::Log::ClearCaptured();
    eng::Vec3 guard = eng::World::Find("Guard")->transform()->position();
    Place(intruder, {guard.x, guard.y});
    Steps(1);
    EXPECT_TRUE(eng::Log::Contains("开始攻击状态"));
}

// SetUp has already run one frame, so the platform had its chance to start and stayed still only
// because it was not seen.
TEST_F(MechanismSceneTest, ThePlatformStartsWhenSeenAndLightsItsLampOnArrival) {
    auto* platform = eng::World::Find("MovePlatform")->GetComponent<MovingPlatform>();
    EXPECT_FALSE(platform->started()); // off screen
    eng::World::Find("Main Camera")->transform()->SetPosition({36, 2.5f, -10});
    Frames(1);
    EXPECT_TRUE(platform->started());
    Seconds(3.5);
    EXPECT_TRUE(eng::World::Find("PlatformLamp", false)->activeSelf());
}

} // namespace
