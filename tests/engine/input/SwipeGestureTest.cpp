/*
 * Checks how pointer movement becomes swipes: direction, minimum distance, time limit and the rule
 * for swipes that begin over UI. Step feeds one pointer position and runs one frame, and Swipe
 * chains steps into a press, a straight move and a release. Results are read in two ways: the
 * listener added in SetUp collects the reported states in the fixture's list, and
 * SwipeGesture::Current() shows the gesture of the present frame. A test that makes several swipes
 * clears the list between them, so that front() and back() belong to one swipe.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/input/SwipeGesture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {
class SwipeGestureTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto o = testsupport::HeadlessOptions();
        o.screenWidth = 1280;
        // Step uses this height as a literal to flip y, so the two must change together.
        o.screenHeight = 720;
        Engine::Init(o);
        Input::Reset();
        SwipeGesture::Reset();
        // The listener holds this fixture's address, so it must not be called after the test is
        // over.
        SwipeGesture::AddListener([this](const SwipeInfo& s) { heard.push_back(s); });
    }
    void TearDown() override {
        Input::Reset();
        SwipeGesture::Reset();
    }
    // Screen points (origin bottom-left); one frame (1/60 s) per step.
    static void Step(Vec2 p, bool down) {
        // FeedPointer takes y from the top, so a point at y = 300 is fed as 720 - 300 = 420.
        Input::FeedPointer(0, p.x, 720 - p.y, down);
        Engine::Frame(1.0 / 60);
    }
    // Presses at `from`, moves to from + delta over `frames` frames, releases there.
    static void Swipe(Vec2 from, Vec2 delta, int frames = 4) {
        // With the default of 4 frames and a delta of (200, 0) the pointer is at 0, 50, 100, 150
        // and 200 px, then is released at 200. That makes 6 engine frames, or 0.1 s, and the
        // release adds no distance.
        Step(from, true);
        for (int i = 1; i <= frames; ++i)
            Step(from + delta * (static_cast<float>(i) / static_cast<float>(frames)), true);
        Step(from + delta, false);
    }
    std::vector<SwipeInfo> heard;
};
} // namespace

TEST_F(SwipeGestureTest, RecognisesEightDirections) {
    struct Case {
        Vec2 delta;
        SwipeDirection dir;
    };
    // Each direction owns 45 degrees, 22.5 to either side of its axis. (200, 60) lies about 16.7
    // degrees above the horizontal and so is still Right; (60, 200) is as far from the vertical
    // and is Up.
    const Case cases[] = {
        {{0, 200}, SwipeDirection::Up},           {{0, -200}, SwipeDirection::Down},
        {{-200, 0}, SwipeDirection::Left},        {{200, 0}, SwipeDirection::Right},
        {{-150, 150}, SwipeDirection::UpLeft},    {{150, 150}, SwipeDirection::UpRight},
        {{-150, -150}, SwipeDirection::DownLeft}, {{150, -150}, SwipeDirection::DownRight},
        {{200, 60}, SwipeDirection::Right},       {{60, 200}, SwipeDirection::Up}, // within 22.5 degrees
    };
    for (const Case& c : cases) {
        heard.clear();
        Swipe({640, 360}, c.delta);
        ASSERT_FALSE(heard.empty()) << SwipeGesture::DirectionName(c.dir);
        EXPECT_EQ(heard.front().state, SwipeState::Recognized);
        EXPECT_EQ(heard.back().state, SwipeState::Ended);
        EXPECT_EQ(heard.back().direction, c.dir) << SwipeGesture::DirectionName(c.dir);
        // The ended gesture can still be read in the frame of the release, so one more frame has
        // to pass before Current() is null.
        Engine::Frame(1.0 / 60);
        EXPECT_EQ(SwipeGesture::Current(), nullptr) << "nothing after the release frame";
    }
    // Four directions only: a diagonal goes to its larger component.
    SwipeGesture::Settings().diagonals = false;
    heard.clear();
    // This move is about 38.7 degrees above the horizontal, which would be UpRight with diagonals
    // on. With them off, 150 across beats 120 up.
    Swipe({640, 360}, {150, 120});
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().direction, SwipeDirection::Right);
}

TEST_F(SwipeGestureTest, CurrentGestureIsInProgressWhileTheFingerMoves) {
    Step({400, 300}, true);
    EXPECT_EQ(SwipeGesture::Current(), nullptr);
    Step({430, 300}, true); // 30 px: below the distance
    EXPECT_EQ(SwipeGesture::Current(), nullptr);
    // Now 80 px from the press, which is far enough: the first frame past the distance reports
    // Recognized, and later moves report InProgress.
    Step({480, 300}, true);
    ASSERT_NE(SwipeGesture::Current(), nullptr);
    EXPECT_TRUE(SwipeGesture::Current()->inProgress());
    EXPECT_EQ(SwipeGesture::Current()->state, SwipeState::Recognized);
    Step({560, 300}, true);
    ASSERT_NE(SwipeGesture::Current(), nullptr);
    EXPECT_EQ(SwipeGesture::Current()->state, SwipeState::InProgress);
    // The delta runs from the press at x = 400 to 560, not from the last frame or from where the
    // swipe was recognised.
    EXPECT_EQ(SwipeGesture::Current()->delta, (Vec2{160, 0}));
    Step({560, 300}, false);
    ASSERT_NE(SwipeGesture::Current(), nullptr);
    EXPECT_FALSE(SwipeGesture::Current()->inProgress());
}

TEST_F(SwipeGestureTest, ShortOrSlowMovesAreNoSwipe) {
    Swipe({640, 360}, {40, 0}); // too short
    // Too slow: the distance is reached after the time limit (0.6 s = 36 frames).
    Step({640, 360}, true);
    // At 1 px a frame the pointer has moved only about 36 px when the 0.6 s are over. The full 80
    // px would be enough in a quick move, so it is the time alone that rules this one out.
    for (int i = 1; i <= 80; ++i)
        Step({640 + static_cast<float>(i), 360}, true);
    Step({720, 360}, false);
    EXPECT_TRUE(heard.empty());
}

TEST_F(SwipeGestureTest, SwipesStartingOverUiCountOnlyWhenAllowed) {
    GameObject* canvas = GameObject::Create("UICanvas", nullptr, true);
    canvas->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("PartList", canvas->transform(), true);
    panel->rectTransform()->SetSizeDelta({600, 300});
    panel->AddComponent<Image>();
    // A frame passes between building the UI and the first press, so the press does not meet
    // objects created in the same frame.
    Engine::Frame(1.0 / 60);

    Swipe({640, 360}, {-200, 0}); // starts over the panel
    EXPECT_TRUE(heard.empty());
    Swipe({100, 100}, {200, 0}); // starts outside any UI
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().direction, SwipeDirection::Right);

    heard.clear();
    SwipeGesture::SetCountOverUi(true);
    // The same swipe as the first one, so the setting is the only thing that can change the
    // outcome.
    Swipe({640, 360}, {-200, 0});
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().direction, SwipeDirection::Left);
}
