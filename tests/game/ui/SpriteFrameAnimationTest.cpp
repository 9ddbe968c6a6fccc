/*
 * Drives a SpriteFrameAnimation frame by frame and checks which sprites its Image shows, and when.
 * The fixture puts both components on one object and gives them four frames. Tests that need
 * AutoPlay set it before the first frame runs, since the component settles its playing state when
 * it starts. Watch then advances the engine and turns the sprite changes into names and times to
 * compare.
 */
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/ui/SpriteFrameAnimation.h"

namespace {
const std::vector<std::string> kFrames = {"UICommon/Btn_Up", "UICommon/Btn_Right", "UICommon/Btn_Down",
                                          "UICommon/Btn_Left"};
// SetSprite takes the paths in kFrames, while spriteName() reports the part after the slash, so
// both lists must keep the same order.
const std::vector<std::string> kNames = {"Btn_Up", "Btn_Right", "Btn_Down", "Btn_Left"};

class SpriteFrameAnimationTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        eng::GameObject* go = eng::GameObject::Create("Flip", nullptr, true);
        image = go->AddComponent<eng::Image>();
        image->SetSprite(kFrames[0]);
        anim = go->AddComponent<SpriteFrameAnimation>();
        anim->SpriteFrames = kFrames;
    }
    /// Runs `seconds` of frames and lists each sprite the image changed to, with the time it changed.
    std::vector<std::pair<std::string, double>> Watch(double seconds) {
        std::vector<std::pair<std::string, double>> changes;
        std::string last = image->spriteName();
        const double start = eng::Time::time();
        // Adding 0.5 before the cast rounds to whole frames: 2 s gives 120 frames, and 0.25 s
        // gives 15.5, cut to 15.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            Frames(1);
            if (image->spriteName() != last) {
                last = image->spriteName();
                changes.emplace_back(last, eng::Time::time() - start);
            }
        }
        return changes;
    }
    eng::Image* image = nullptr;
    SpriteFrameAnimation* anim = nullptr;
};

TEST_F(SpriteFrameAnimationTest, AutoPlayStepsThroughTheFramesOnceAndStopsOnTheLast) {
    anim->AutoPlay = true;
    auto changes = Watch(2);
    // Four frames make three changes, because SetUp already shows the first.
    ASSERT_EQ(changes.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(changes[i].first, kNames[i + 1]);
        // A change once more than 0.2 s has gathered; the excess is dropped, so at 60 frames a second each
        // step takes 12 or 13 frames.
        const double interval = changes[i].second - (i == 0 ? 0.0 : changes[i - 1].second);
        // The first interval counts from the start of Watch. The upper bound allows one extra
        // frame of 1/60 s, and 1e-4 covers rounding.
        EXPECT_GE(interval, 0.2 - 1e-4);
        EXPECT_LE(interval, 0.2 + 1.0 / 60 + 1e-4);
    }
    EXPECT_FALSE(anim->IsPlaying);
    EXPECT_EQ(image->spriteName(), kNames[3]);
}

TEST_F(SpriteFrameAnimationTest, WithoutAutoPlayItWaitsForPlay) {
    anim->IsPlaying = true; // the start overrides it
    EXPECT_TRUE(Watch(1).empty());
    anim->Play();
    // 15 frames hold one step of 12 or 13 frames, but not two.
    EXPECT_EQ(Watch(0.25).size(), 1u);
    EXPECT_EQ(anim->mCurFrame, 1);
}

TEST_F(SpriteFrameAnimationTest, LoopingWrapsAroundAtBothEnds) {
    anim->Loop = true;
    // The start overrides IsPlaying, so it has to happen before Play() is called.
    Frames(1);
    anim->mCurFrame = 3;
    // The sprite must match mCurFrame: if Btn_Up were still showing, the wrap to Btn_Up would not
    // count as a change.
    image->SetSprite(kFrames[3]);
    anim->Play();
    auto changes = Watch(0.25);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, kNames[0]);
    anim->PlayReverse();
    changes = Watch(0.25);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, kNames[3]);
    EXPECT_EQ(anim->mCurFrame, 3);
}

TEST_F(SpriteFrameAnimationTest, ReverseFromTheFirstFrameWithoutLoopStopsAtOnce) {
    Frames(1);
    anim->PlayReverse();
    EXPECT_TRUE(Watch(0.5).empty());
    EXPECT_FALSE(anim->IsPlaying);
    EXPECT_EQ(image->spriteName(), kNames[0]);
}

TEST_F(SpriteFrameAnimationTest, PauseKeepsTheFrameAndResumeGoesOnInTheSameDirection) {
    anim->AutoPlay = true;
    Watch(0.25);
    anim->Pause();
    EXPECT_TRUE(Watch(0.5).empty());
    anim->Resume();
    auto changes = Watch(0.25);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, kNames[2]);
}

TEST_F(SpriteFrameAnimationTest, StopAndRewindShowTheFirstFrame) {
    anim->AutoPlay = true;
    // 30 frames are enough for two steps, so the animation is still running on its third frame
    // when Stop() is called.
    Watch(0.5);
    anim->Stop();
    EXPECT_EQ(image->spriteName(), kNames[0]);
    EXPECT_FALSE(anim->IsPlaying);
    anim->Rewind();
    EXPECT_TRUE(anim->IsPlaying);
    EXPECT_TRUE(anim->Foward);
    EXPECT_EQ(Watch(0.25).size(), 1u);
}

TEST_F(SpriteFrameAnimationTest, AnEmptyFrameListDoesNothing) {
    anim->SpriteFrames.clear();
    anim->AutoPlay = true;
    EXPECT_TRUE(Watch(1).empty());
    EXPECT_EQ(anim->mCurFrame, 0);
    anim->Stop();
    anim->Rewind();
    EXPECT_EQ(image->spriteName(), kNames[0]);
}

TEST_F(SpriteFrameAnimationTest, ItRunsOnGameTimeAndStandsStillWhenPaused) {
    anim->AutoPlay = true;
    eng::Time::SetTimeScale(0);
    // Watch counts engine frames, not game seconds, so it ends even though the clock stands still.
    EXPECT_TRUE(Watch(1).empty());
    eng::Time::SetTimeScale(1);
    EXPECT_EQ(Watch(0.25).size(), 1u);
}
} // namespace
