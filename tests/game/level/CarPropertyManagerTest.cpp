// Building the player's vehicle in a level from the assembled record.
#include <algorithm>

#include "LevelFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {
// Searches the whole vehicle that the level's CarPropertyManager built, so MakeLevel has to run
// first. A null result has two causes, a part that is not in the hierarchy or a renderer that
// shows no sprite, and a test that expects null cannot tell them apart. A part that is found must
// carry a SpriteRenderer.
const eng::Sprite* SpriteOf(const char* part) {
    eng::Transform* t = TransformExtension::FindRecursively(
        eng::World::Find("CarPropertyManager")->GetComponent<CarPropertyManager>()->currentCarSample(), part);
    return t ? t->gameObject()->GetComponent<eng::SpriteRenderer>()->sprite() : nullptr;
}
} // namespace

// Calls the static choice directly, so it needs neither an engine nor a level. Only the exact
// names are told apart: a different case, a missing digit, a trailing space or a prefix all end at
// PlayerCar00. An absent record is a different matter from an unknown body and leads to
// PlayerCar10.
TEST(CarTemplateChoiceTest, TheBodyNamePicksTheTemplate) {
    struct Case {
        std::optional<std::string> body; // absent: no record at all
        const char* expected;
    };
    const Case cases[] = {
        {"Body00", "PlayerCar00"},     {"Body05", "PlayerCar05"},  {"Body09", "PlayerCar09"},
        {"", "PlayerCar00"},           {"body05", "PlayerCar00"},  {"Body5", "PlayerCar00"},
        {"Body10", "PlayerCar00"},     {"Body05 ", "PlayerCar00"}, {"XBody05", "PlayerCar00"},
        {std::nullopt, "PlayerCar10"},
    };
    for (const Case& c : cases) {
        std::optional<Model_CarDataModel> record;
        // Only the body varies between the cases; the other five names are fillers the constructor
        // needs. Without a body the optional stays empty, which is how "no record" is expressed.
        if (c.body) record = Model_CarDataModel(*c.body, "Wheel00", "Wheel01", "Arm00", "SArm00", "Bucket00");
        EXPECT_EQ(CarPropertyManager::TemplateNameFor(record), c.expected)
            << (c.body ? *c.body : "no record");
    }
}

class CarPropertyManagerTest : public LevelFixture {};

// Each record is followed from the proxy to the finished vehicle: template, position, sprites, arm
// stack and camera target. The cases mix different left and right wheels, arms and buckets, so
// that swapped fields would show.
TEST_F(CarPropertyManagerTest, ARecordBuildsItsTemplateSkinnedWithTheArmStackMounted) {
    struct Case {
        Model_CarDataModel record;
        const char* copy;
    };
    const Case cases[] = {
        {{"Body05", "Wheel02", "Wheel04", "Arm01", "SArm02", "Bucket00"}, "PlayerCar05(Clone)"},
        {{"Body00", "Wheel05", "Wheel05", "Arm02", "SArm00", "Bucket02"}, "PlayerCar00(Clone)"},
        {{"", "Wheel01", "Wheel03", "Arm00", "SArm01", "Bucket01"}, "PlayerCar00(Clone)"},
        {{"Body42", "Wheel00", "Wheel00", "Arm00", "SArm00", "Bucket00"}, "PlayerCar00(Clone)"},
    };
    for (const Case& c : cases) {
        const Model_CarDataModel& r = c.record;
        // The record must be in the proxy before MakeLevel, because the vehicle is already
        // complete when that call returns.
        Model_CarDataProxy::Instance().CurrentCarDataModel = r;
        MakeLevel();
        eng::GameObject* car =
            eng::World::Find("CarPropertyManager")->GetComponent<CarPropertyManager>()->currentCarSample();
        ASSERT_NE(car, nullptr) << c.copy;
        EXPECT_EQ(car->name(), c.copy);
        EXPECT_EQ(car->transform()->parent(), nullptr); // at the scene root
        eng::Vec3 p = car->transform()->position();
        EXPECT_EQ(p, (eng::Vec3{-12, 5, 0.5f})) << c.copy;
        // Body and wheels wear the record's parts, whatever the template showed before (an unknown body
        // name finds no sprite and leaves the body bare).
        const eng::Sprite* body = SpriteOf("CarBody");
        // The sprite is looked up by the record's own name, not by the template's. Body42
        // therefore gets the PlayerCar00 template but not the Body00 sprite.
        if (r.Body == "Body05" || r.Body == "Body00")
            EXPECT_TRUE(body && body->name == r.Body) << c.copy;
        else
            EXPECT_EQ(body, nullptr) << c.copy;
        ASSERT_NE(SpriteOf("LeftWheel"), nullptr);
        EXPECT_EQ(SpriteOf("LeftWheel")->name, r.WhellLeft);
        EXPECT_EQ(SpriteOf("RightWheel")->name, r.WhellRight);
        // The jointed stack: ArmPoint > arm > SArmPoint > small arm > BucketPoint > bucket, no "(Clone)".
        eng::Transform* armPoint = TransformExtension::FindRecursively(car, "ArmPoint");
        // Exactly one child means that no second arm hangs beside the mounted one; GetChild(0)
        // below relies on it.
        ASSERT_EQ(armPoint->childCount(), 1);
        eng::Transform* arm = armPoint->GetChild(0);
        EXPECT_EQ(arm->gameObject()->name(), r.Arm);
        // The search starts at the arm and not at the car, so the mount found is the one that
        // belongs to this very arm. The bucket's mount is searched from the small arm for the same
        // reason.
        eng::Transform* sArm = TransformExtension::FindRecursively(arm, "SArmPoint")->GetChild(0);
        EXPECT_EQ(sArm->gameObject()->name(), r.SArm);
        eng::Transform* bucket = TransformExtension::FindRecursively(sArm, "BucketPoint")->GetChild(0);
        EXPECT_EQ(bucket->gameObject()->name(), r.Bucket);
        EXPECT_TRUE(bucket->IsChildOf(sArm));
        EXPECT_TRUE(sArm->IsChildOf(arm));
        // The part keeps its own resting angle under its mount.
        EXPECT_NEAR(arm->localEulerAngles().z, 25, 1e-3f);
        // The follow camera tracks the vehicle's camera point.
        EXPECT_EQ(_vcam->follow(), TransformExtension::FindRecursively(car, "CamraTarget"));
        // Empties the world between cases, so that the lookups by name in the next one meet its
        // own manager and vehicle.
        eng::World::Reset();
    }
}

// Relies on the proxy holding no record when the test starts. The sprites and parts checked here
// are those PlayerCar10 brings along itself.
TEST_F(CarPropertyManagerTest, WithoutARecordTheCompleteVehicleIsUsedUnchanged) {
    MakeLevel();
    eng::GameObject* car =
        eng::World::Find("CarPropertyManager")->GetComponent<CarPropertyManager>()->currentCarSample();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->name(), "PlayerCar10(Clone)");
    EXPECT_EQ(car->transform()->position(), (eng::Vec3{-12, 5, 0.5f}));
    EXPECT_EQ(SpriteOf("CarBody")->name, "Body00");
    EXPECT_EQ(SpriteOf("LeftWheel")->name, "Wheel00");
    // Its own arm stack, one of each part, nothing mounted twice.
    eng::Transform* armPoint = TransformExtension::FindRecursively(car, "ArmPoint");
    ASSERT_EQ(armPoint->childCount(), 1);
    EXPECT_EQ(armPoint->GetChild(0)->gameObject()->name(), "Arm00");
    EXPECT_EQ(TransformExtension::FindRecursivelyArray(car->transform(), "BucketPointUp", true).size(), 1u);
    EXPECT_EQ(_vcam->follow(), TransformExtension::FindRecursively(car, "CamraTarget"));
    // The camera takes the target at its first frame, without gliding in.
    Frames(1);
    eng::Vec3 target = _vcam->follow()->position();
    EXPECT_NEAR(eng::Camera::main()->transform()->position().x, target.x, 0.05f);
}

// The left wheel's name has no sprite. The right wheel and the body are checked as well, because
// one failed lookup must not keep the others from being dressed.
TEST_F(CarPropertyManagerTest, APartTheAtlasLacksLeavesThatRendererBare) {
    Model_CarDataProxy::Instance().CurrentCarDataModel =
        Model_CarDataModel("Body03", "NoSuchWheel", "Wheel01", "Arm00", "SArm00", "Bucket00");
    MakeLevel();
    EXPECT_EQ(SpriteOf("LeftWheel"), nullptr);
    EXPECT_EQ(SpriteOf("RightWheel")->name, "Wheel01");
    EXPECT_EQ(SpriteOf("CarBody")->name, "Body03");
}

// The stack is mounted from the arm outwards, and each part carries the mount of the next.
TEST_F(CarPropertyManagerTest, AMissingPartTemplateStopsTheStackWithOneLogLine) {
    Model_CarDataProxy::Instance().CurrentCarDataModel =
        Model_CarDataModel("Body01", "Wheel00", "Wheel00", "Arm00", "SArm99", "Bucket00");
    MakeLevel();
    EXPECT_TRUE(eng::Log::Contains("MachanicalArm/SArm99"));
    eng::GameObject* car =
        eng::World::Find("CarPropertyManager")->GetComponent<CarPropertyManager>()->currentCarSample();
    // With no small arm there is no mount for the bucket, so Bucket00 is absent although its name
    // is valid; the arm, mounted before the failure, stays.
    EXPECT_EQ(TransformExtension::FindRecursively(car, "Bucket00"), nullptr);
    EXPECT_NE(TransformExtension::FindRecursively(car, "Arm00"), nullptr);
}

TEST_F(CarPropertyManagerTest, EveryVehicleTemplateDrivesOnItsOwnWheels) {
    // Each of the eleven templates stands on the ground and its controller finds every named part.
    for (int i = 0; i <= 10; ++i) {
        // Numbers 0 to 9 give the bodies Body00 to Body09 and with them the templates of the same
        // number; 10 stands for the vehicle used without a record.
        if (i < 10) {
            std::string body = "Body0" + std::to_string(i);
            Model_CarDataProxy::Instance().CurrentCarDataModel =
                Model_CarDataModel(body, "Wheel00", "Wheel00", "Arm00", "SArm00", "Bucket00");
        } else {
            // The round before left Body09 in the proxy, which would select PlayerCar09 again.
            Model_CarDataProxy::Instance().CurrentCarDataModel.reset();
        }
        // Drops the lines of the previous template, so that a "CarOperator:" line found below
        // belongs to this one.
        eng::Log::ClearCaptured();
        MakeLevel();
        Seconds(2);
        EXPECT_FALSE(eng::Log::Contains("CarOperator:")) << i << ": " << eng::Log::Captured();
        eng::Transform* body = Part("CarBody");
        // After two seconds the body has to rest between 1.00 and 1.16 high.
        EXPECT_NEAR(body->position().y, 1.08f, 0.08f) << i;
        // DeltaAngle takes the short way round: a lean reported as 359 degrees counts as 1 degree
        // off level, not 359.
        EXPECT_NEAR(eng::mathf::DeltaAngle(0, body->eulerAngles().z), 0, 2.0f) << i;
        eng::World::Reset();
        // Listeners are registered with MsgCenter and not with the world, so they are dropped in a
        // step of their own before the next level is made.
        MsgCenter::ClearALLMsgListener();
    }
}

TEST_F(CarPropertyManagerTest, EveryLevelOpensWithTheViewWhereItSettles) {
    // The vehicle is built in the air and drops onto the road; the view must not follow it down.
    for (const char* level :
         {"FirstBattleScene", "SecondBattleScene", "ThirdBattleScene", "FourthBattleScene"}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow(level));
        std::vector<eng::Vec3> views;
        // 240 frames are four seconds at 60 a second; the view in the last of them is taken as the
        // settled one.
        for (int frame = 0; frame < 240; ++frame) {
            Frames(1);
            views.push_back(eng::Camera::main()->transform()->position());
        }
        const eng::Vec3 settled = views.back();
        float furthest = 0;
        for (const eng::Vec3& v : views)
            furthest = std::max(furthest, eng::Vec3::Distance(v, settled));
        // The first frame alone would not reveal a view that starts right, dips with the falling
        // vehicle and returns, so the greatest distance over all frames is limited too.
        EXPECT_LT(eng::Vec3::Distance(views.front(), settled), 0.1f);
        EXPECT_LT(furthest, 0.15f) << "the view moved while the vehicle landed";
    }
}
