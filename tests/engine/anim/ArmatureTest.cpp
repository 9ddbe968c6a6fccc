/*
 * Checks the armature player by parsing one JSON armature, playing its clips and reading the
 * transforms that result. The data is set before Play, and the parts are then found by name as
 * objects below the host. Engine frames are 1/60 s long, so values between two keys are compared
 * with a tolerance of at least one frame's change.
 */
#include <gtest/gtest.h>

#include "engine/anim/Armature.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {
// Star is a child of Banner but has tracks of its own. In "hold" both of Banner's keys carry the
// same values, which makes a track that runs without changing anything.
const char* kArmature = R"({
  "parts": [{"name": "Banner", "rect": {"sizeDelta": [400, 100]}, "children": [{"name": "Star"}]}],
  "animations": {
    "intro": {"duration": 1.0, "tracks": {
      "Banner": [{"t": 0, "position": [0, -200], "alpha": 0, "ease": "Linear"},
                 {"t": 1, "position": [0, 0], "alpha": 1}],
      "Star": [{"t": 0.5, "rotation": 0}, {"t": 1, "rotation": 90}]}},
    "idle": {"duration": 0.5, "tracks": {"Banner": [{"t": 0, "scale": 1}, {"t": 0.5, "scale": 1.2}]}},
    "hold": {"duration": 1.0, "tracks": {"Banner": [{"t": 0, "position": [10, 20], "rotation": 5},
                                                   {"t": 1, "position": [10, 20], "rotation": 5}],
                                        "Star": [{"t": 0, "scale": 1}, {"t": 1, "scale": 2}]}}
  }})";

class ArmatureTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto data = ArmatureData::Parse(nlohmann::json::parse(kArmature), "test-armature");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the cases use host and
        // player without checking them.
        ASSERT_TRUE(data);
        host = GameObject::Create("Host", nullptr, true);
        player = host->AddComponent<ArmatureComponent>();
        player->SetData(data);
    }
    GameObject* host = nullptr;
    ArmatureComponent* player = nullptr;
};
} // namespace

TEST(ArmatureDataTest, ParsesClipsAndCarriesValuesOver) {
    auto data = ArmatureData::Parse(nlohmann::json::parse(kArmature), "test-armature");
    ASSERT_TRUE(data);
    ASSERT_EQ(data->clips.count("intro"), 1u);
    const auto& banner = data->clips.at("intro").tracks.at("Banner");
    ASSERT_EQ(banner.size(), 2u);
    EXPECT_TRUE(banner[1].hasAlpha);
    EXPECT_FLOAT_EQ(data->clips.at("idle").duration, 0.5f);
    // A root of the wrong kind refuses the whole armature, while a clip without a duration is
    // dropped alone and the rest is still returned.
    EXPECT_FALSE(ArmatureData::Parse(nlohmann::json::array(), "bad"));
    auto partial =
        ArmatureData::Parse(nlohmann::json::parse(R"({"animations": {"x": {"tracks": {}}}})"), "p");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->clips.count("x"), 0u); // no duration: skipped with a log line
}

TEST_F(ArmatureTest, PlaysOnceThenTheCompleteListenerChainsALoop) {
    std::vector<std::string> completed;
    // The listener starts the next clip from inside the callback, so Play has to work while the
    // player is still finishing "intro". A play count of 1 plays once; 0 loops until stopped or
    // replaced.
    player->AddCompleteListener([&](const std::string& name) {
        completed.push_back(name);
        if (name == "intro") player->Play("idle", 0);
    });
    player->Play("intro", 1);
    GameObject* banner = World::Find("Host/Banner");
    ASSERT_NE(banner, nullptr);
    // No frame has run yet: Play itself applies the pose at time 0.
    EXPECT_NEAR(banner->transform()->localPosition().y, -200, 1e-3);
    for (int i = 0; i < 30; ++i)
        Engine::Frame(1.0 / 60); // half-way
    // Half of the linear 1 s track gives -200 + 0.5 * 200 = -100, and an alpha of 0.5.
    EXPECT_NEAR(banner->transform()->localPosition().y, -100, 5);
    ASSERT_NE(banner->GetComponent<CanvasGroup>(), nullptr);
    EXPECT_NEAR(banner->GetComponent<CanvasGroup>()->alpha(), 0.5f, 0.05f);
    // Star's first key lies at 0.5 s, so its turn is only beginning.
    EXPECT_NEAR(World::Find("Star")->transform()->localEulerAngles().z, 0, 1e-3);
    for (int i = 0; i < 40; ++i)
        Engine::Frame(1.0 / 60);
    EXPECT_EQ(completed, (std::vector<std::string>{"intro"}));
    EXPECT_EQ(player->CurrentClip(), "idle");
    // Five seconds are ten rounds of the 0.5 s clip, and none of them may report completion.
    for (int i = 0; i < 300; ++i)
        Engine::Frame(1.0 / 60);
    EXPECT_TRUE(player->IsPlaying()); // looping without end
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(ArmatureTest, StopAndUnknownClips) {
    player->Play("nope", 1);
    EXPECT_FALSE(player->IsPlaying());
    player->Play("idle", 2);
    for (int i = 0; i < 10; ++i)
        Engine::Frame(1.0 / 60);
    // About 0.17 s of the two 0.5 s rounds have passed, so it is Stop that ends the clip and not
    // its count.
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(ArmatureTest, APartHeldStillIsNotWrittenAgainWhileOthersMove) {
    player->Play("hold", 0);
    Transform* banner = World::Find("Host/Banner")->transform();
    Transform* star = World::Find("Star")->transform();
    EXPECT_EQ(banner->localPosition().x, 10);
    EXPECT_EQ(banner->localEulerAngles().z, 5);
    // Read after Play has written the first pose, so that only writes by later frames would show.
    const uint32_t bannerChanges = banner->ChangeCount();
    for (int i = 0; i < 30; ++i)
        Engine::Frame(1.0 / 60);
    EXPECT_EQ(banner->ChangeCount(), bannerChanges) << "a held pose moves nothing";
    // Star at half of its way from 1 to 2 proves that the clip did advance while Banner stayed
    // untouched.
    EXPECT_NEAR(star->localScale().x, 1.5f, 0.05f);
}
