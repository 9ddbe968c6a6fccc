/*
 * Checks the ripples that a pointer press starts on a camera and the shader that draws them. A
 * press is fed to Input as a window point; in the next frame AddRipper puts a RipperPostEffect on
 * the camera, where the tests find it, let game time pass and read its material. ApplyParameters
 * has to run before the material is read, or its values are out of date. The RipperShaderTest
 * cases need no scene: they fill a Material by hand and call the shader code directly.
 */
#include <gtest/gtest.h>

#include "EffectFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "game/level/AddRipper.h"
#include "game/level/PostEffectShader.h"
#include "game/level/RipperPostEffect.h"
#include "game/level/RipperShader.h"

namespace {
class RipperPostEffectTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        camera = eng::GameObject::Create("RippleCamera")->AddComponent<eng::Camera>();
        ripper = eng::GameObject::Create("Ripper")->AddComponent<AddRipper>();
        // Camera and shader are set before the first frame, in which a ripper without a camera
        // logs its complaint.
        ripper->mainCamera = camera;
        ripper->shader = "RipperShader";
        Frames(1);
    }
    // Looked up afresh on each call, because an expired ripple leaves the camera and a pointer
    // kept from earlier would no longer be valid.
    std::vector<RipperPostEffect*> Ripples() const {
        std::vector<RipperPostEffect*> out;
        camera->gameObject()->GetComponents(out);
        return out;
    }
    /// Presses the primary pointer at a window point (top-left origin) for one frame and releases it.
    static void Press(float x, float y) {
        // The pointer must be down while a frame runs for the press to be seen. The release is
        // only fed here and takes no frame of its own, so the new ripple can be inspected right
        // after the call.
        eng::Input::FeedPointer(0, x, y, true);
        Frames(1);
        eng::Input::FeedPointer(0, x, y, false);
    }
    /// Runs frames until `seconds` of game time have passed since `from`.
    static void RunUntil(double from, double seconds) {
        // The small allowance keeps rounding in the summed frame times from costing an extra
        // frame. Game time must be running: at time scale 0 this loop would not end.
        while (eng::Time::time() < from + seconds - 1e-9)
            Frames(1);
    }
    eng::Camera* camera = nullptr;
    AddRipper* ripper = nullptr;
};

TEST_F(RipperPostEffectTest, ATapAtTheCentreStartsARippleThere) {
    Press(640, 360);
    ASSERT_EQ(Ripples().size(), 1u);
    RipperPostEffect* ripple = Ripples()[0];
    EXPECT_EQ(ripple->startPos, (eng::Vec4{0.5f, 0.5f, 0, 0}));
    EXPECT_EQ(ripple->shader, "RipperShader");
}

// The window is 1280 by 720 and its y runs downward, so 320 / 1280 = 0.25 and (720 - 540) / 720 =
// 0.25.
TEST_F(RipperPostEffectTest, StartPositionsAreFractionsFromTheLowerLeftCorner) {
    Press(320, 540); // a quarter across, a quarter up
    ASSERT_EQ(Ripples().size(), 1u);
    EXPECT_FLOAT_EQ(Ripples()[0]->startPos.x, 0.25f);
    EXPECT_FLOAT_EQ(Ripples()[0]->startPos.y, 0.25f);
    // Holding the pointer starts nothing more; only a new press does.
    eng::Input::FeedPointer(0, 320, 540, true);
    // The pointer went up and down again with no frame between, which still counts as a new press.
    // It adds one ripple, and ten held frames add no third.
    Frames(10);
    EXPECT_EQ(Ripples().size(), 2u);
}

// The checks stand 0.05 s, or three frames, on either side of the expiry times at 5 s and 6 s. The
// x position shows that the survivor is the second ripple.
TEST_F(RipperPostEffectTest, TwoTapsOneSecondApartEachLastFiveSeconds) {
    Press(100, 100);
    const double first = eng::Time::time();
    RunUntil(first, 1);
    Press(900, 500);
    EXPECT_EQ(Ripples().size(), 2u);
    RunUntil(first, 4.95);
    EXPECT_EQ(Ripples().size(), 2u);
    RunUntil(first, 5.05);
    ASSERT_EQ(Ripples().size(), 1u);
    EXPECT_FLOAT_EQ(Ripples()[0]->startPos.x, 900.0f / 1280);
    RunUntil(first, 5.95);
    EXPECT_EQ(Ripples().size(), 1u);
    RunUntil(first, 6.05);
    EXPECT_TRUE(Ripples().empty());
}

// Half a second of normal running first gives a radius above zero to compare with. The ten seconds
// that follow are twice a ripple's life, so one that counted real time would be gone.
TEST_F(RipperPostEffectTest, WithTheTimeScaleAtZeroARippleNeitherSpreadsNorExpires) {
    Press(640, 360);
    Frames(30);
    RipperPostEffect* ripple = Ripples()[0];
    ripple->ApplyParameters();
    const float radius = ripple->material().GetFloat("_curWaveDis");
    const float age = ripple->time;
    EXPECT_GT(radius, 0.0f);
    eng::Time::SetTimeScale(0);
    RunSeconds(10);
    ASSERT_EQ(Ripples().size(), 1u);
    // Recomputes the radius; without this the material would merely still hold the earlier value.
    ripple->ApplyParameters();
    EXPECT_FLOAT_EQ(ripple->material().GetFloat("_curWaveDis"), radius);
    EXPECT_FLOAT_EQ(ripple->time, age);
}

TEST_F(RipperPostEffectTest, TheMaterialCarriesTheSixParametersByName) {
    Press(640, 360);
    RipperPostEffect* ripple = Ripples()[0];
    const double start = eng::Time::time();
    RunUntil(start, 1);
    ripple->ApplyParameters();
    const eng::Material& m = ripple->material();
    EXPECT_FLOAT_EQ(m.GetFloat("_distanceFactor"), 120.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_timeFactor"), -30.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_totalFactor"), 20.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_waveWidth"), 0.05f);
    EXPECT_EQ(m.GetVector("_startPos"), (eng::Vec4{0.5f, 0.5f, 0, 0}));
    // The front moves 0.3 screen fractions a second from the game time the ripple started.
    const float expected = (static_cast<float>(eng::Time::time()) - ripple->waveStartTime) * 0.3f;
    EXPECT_FLOAT_EQ(m.GetFloat("_curWaveDis"), expected);
    // After one second the front should be near 0.3, give or take the 0.005 it covers in one
    // frame.
    EXPECT_NEAR(m.GetFloat("_curWaveDis"), 0.3f, 0.3f / 60 + 1e-4);
}

// The fixture's ripper has a camera and the one added here has none, so a single press must give
// one ripple, not two.
TEST_F(RipperPostEffectTest, WithoutACameraTapsStartNothing) {
    eng::GameObject::Create("Lonely")->AddComponent<AddRipper>();
    Frames(1);
    EXPECT_TRUE(eng::Log::Captured().find("no mainCamera") != std::string::npos);
    Press(10, 10);
    EXPECT_EQ(Ripples().size(), 1u); // the scene's own ripper still works
}

// The ring reaches one wave width to either side of the front: 0.3 - 0.05 = 0.25 to 0.3 + 0.05 =
// 0.35. Both edges and the distances beyond them must give no offset.
TEST(RipperShaderTest, TheWarpLivesOnlyInsideTheRing) {
    eng::Material m;
    m.SetFloat("_distanceFactor", 120);
    m.SetFloat("_timeFactor", -30);
    m.SetFloat("_totalFactor", 20);
    m.SetFloat("_waveWidth", 0.05f);
    m.SetFloat("_curWaveDis", 0.3f);
    for (float d : {0.0f, 0.2f, 0.25f, 0.35f, 0.5f})
        EXPECT_NEAR(RipperShader::Offset(m, d, 1.7f), 0.0f, 1e-6f) << d;
    // The offset is a wave and may be near zero at a single distance, so the largest of many
    // samples is tested. Its limit is the total factor times 0.001, here 0.02.
    float largest = 0;
    for (float d = 0.251f; d < 0.35f; d += 0.002f)
        largest = std::max(largest, std::fabs(RipperShader::Offset(m, d, 1.7f)));
    EXPECT_GT(largest, 0.005f);
    EXPECT_LE(largest, 20 * 0.001f);
}

TEST(RipperShaderTest, TheRingMeshIsRoundAroundTheCentreAndFadesIntoThePicture) {
    eng::Material m;
    m.SetFloat("_distanceFactor", 120);
    m.SetFloat("_totalFactor", 20);
    m.SetFloat("_waveWidth", 0.05f);
    m.SetFloat("_curWaveDis", 0.3f);
    m.SetVector("_startPos", {0.25f, 0.75f, 0, 0});
    RipperShader shader;
    shader.BuildMesh(m, 1280, 720, 0.4f);
    const auto& v = shader.vertices();
    // A grid with one more row and column of vertices than it has bands and segments. Each cell
    // takes six indices, for two triangles.
    ASSERT_EQ(v.size(), static_cast<size_t>((RipperShader::kBands + 1) * (RipperShader::kSegments + 1)));
    ASSERT_EQ(shader.indices().size(),
              static_cast<size_t>(RipperShader::kBands * RipperShader::kSegments * 6));
    // The start position counts from the lower left, so 0.25 * 1280 = 320 and (1 - 0.75) * 720 =
    // 180 from the top.
    const eng::Vec2 centre{320, 180}; // window pixels, top-left origin
    for (int band = 0; band <= RipperShader::kBands; ++band) {
        // Distances are fractions of the window height on both axes, which keeps the ring round:
        // its edges lie at 0.25 * 720 = 180 and 0.35 * 720 = 252 pixels.
        const float d = 0.25f + 0.1f * static_cast<float>(band) / RipperShader::kBands;
        for (int j = 0; j <= RipperShader::kSegments; j += 12) {
            const eng::Vertex& vx = v[static_cast<size_t>(band * (RipperShader::kSegments + 1) + j)];
            const float r = std::hypot(vx.position.x - centre.x, vx.position.y - centre.y);
            EXPECT_NEAR(r, d * 720, 0.05f);
            if (band == 0 || band == RipperShader::kBands) {
                // The edges sample the picture where they stand: no seam with the copy below.
                EXPECT_NEAR(vx.uv.x, vx.position.x / 1280, 1e-5f);
                EXPECT_NEAR(vx.uv.y, vx.position.y / 720, 1e-5f);
            }
        }
    }
}

// An unknown name yields null, not some default shader.
TEST(RipperShaderTest, TheShaderIsFoundByItsAssetName) {
    EXPECT_NE(PostEffectShader::Find("RipperShader"), nullptr);
    EXPECT_EQ(PostEffectShader::Find("NoSuchShader"), nullptr);
}
} // namespace
