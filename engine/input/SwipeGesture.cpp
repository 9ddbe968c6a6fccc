/*
 * Turns the touches of a frame into at most one reported swipe, with all static methods sharing a
 * single state. Once per frame Update follows the tracked finger through Track, which measures the
 * movement and decides whether it counts, or takes up a new press; then it calls the listeners.
 * One finger is tracked at a time. The frame's touches must be ready before Update, and so its
 * system has order 45, after InputSystem's -2000.
 */
#include "engine/input/SwipeGesture.h"

#include <cmath>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace eng {
namespace {

struct SwipeState_ {
    SwipeSettings settings;
    std::vector<std::function<void(const SwipeInfo&)>> listeners;
    std::function<bool(Vec2)> overUi;
    bool tracking = false;
    bool ignored = false; // started over the UI while such swipes do not count
    bool recognized = false;
    double startTime = 0;
    SwipeInfo info;
    // Cleared at the start of each Update and set again when there is something to report, so
    // Current gives null in a frame without a swipe.
    bool reported = false;
};

SwipeState_& S() {
    static SwipeState_ s;
    return s;
}

const Touch* FindTouch(int fingerId) {
    for (const Touch& t : Input::touches())
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Track(SwipeState_& s, const Touch& t) {
    s.info.position = t.position;
    s.info.delta = t.position - s.info.start;
    s.info.duration = static_cast<float>(Time::unscaledTime() - s.startTime);
    if (s.ignored) return;
    if (!s.recognized) {
        // Both sides are squared, which needs no root: with a minDistance of 60, a delta of (48,
        // 36) gives 2304 + 1296 = 3600 and just passes. A press still unrecognised after
        // maxDuration can no longer become a swipe, while a recognised one is not tested again.
        if (s.info.duration <= s.settings.maxDuration &&
            s.info.delta.SqrLength() >= s.settings.minDistance * s.settings.minDistance) {
            s.recognized = true;
            s.info.state = SwipeState::Recognized;
        } else {
            return;
        }
    } else {
        s.info.state = SwipeState::InProgress;
    }
    s.info.direction = SwipeGesture::DirectionOf(s.info.delta, s.settings.diagonals);
    s.reported = true;
}

class SwipeGestureSystem : public EngineSystem {
public:
    int Order() const override { return 45; }
    void BeginFrame() override { SwipeGesture::Update(); }
};
DG_ENGINE_SYSTEM(SwipeGestureSystem);

} // namespace

const SwipeInfo* SwipeGesture::Current() {
    return S().reported ? &S().info : nullptr;
}

SwipeSettings& SwipeGesture::Settings() {
    return S().settings;
}

void SwipeGesture::AddListener(std::function<void(const SwipeInfo&)> fn) {
    S().listeners.push_back(std::move(fn));
}

void SwipeGesture::RemoveAllListeners() {
    S().listeners.clear();
}

void SwipeGesture::SetOverUiTest(std::function<bool(Vec2)> test) {
    S().overUi = std::move(test);
}

SwipeDirection SwipeGesture::DirectionOf(Vec2 delta, bool diagonals) {
    if (delta.SqrLength() <= 0) return SwipeDirection::None;
    float deg = std::atan2(delta.y, delta.x) * kRad2Deg; // (-180, 180], 0 = right, 90 = up
    if (!diagonals) {
        // A tie goes to the horizontal: (-30, 30) is Left.
        if (std::fabs(delta.x) >= std::fabs(delta.y))
            return delta.x >= 0 ? SwipeDirection::Right : SwipeDirection::Left;
        return delta.y >= 0 ? SwipeDirection::Up : SwipeDirection::Down;
    }
    // Eight sectors of 45 degrees centred on the directions.
    static constexpr SwipeDirection kSectors[8] = {
        SwipeDirection::Right, SwipeDirection::UpRight,  SwipeDirection::Up,   SwipeDirection::UpLeft,
        SwipeDirection::Left,  SwipeDirection::DownLeft, SwipeDirection::Down, SwipeDirection::DownRight};
    float a = deg < 0 ? deg + 360.0f : deg;
    // Half a sector is added so that directions lie mid-sector. (10, -10) is at 315 degrees: 337.5
    // / 45 = 7.5, sector 7, DownRight. At 350 degrees the result is 8, which the remainder wraps
    // to 0, Right.
    int sector = static_cast<int>(std::floor((a + 22.5f) / 45.0f)) % 8;
    return kSectors[sector];
}

const char* SwipeGesture::DirectionName(SwipeDirection d) {
    switch (d) {
    case SwipeDirection::Up:
        return "up";
    case SwipeDirection::Down:
        return "down";
    case SwipeDirection::Left:
        return "left";
    case SwipeDirection::Right:
        return "right";
    case SwipeDirection::UpLeft:
        return "up-left";
    case SwipeDirection::UpRight:
        return "up-right";
    case SwipeDirection::DownLeft:
        return "down-left";
    case SwipeDirection::DownRight:
        return "down-right";
    case SwipeDirection::None:
        break;
    }
    return "none";
}

void SwipeGesture::Update() {
    SwipeState_& s = S();
    s.reported = false;
    if (s.tracking) {
        const Touch* t = FindTouch(s.info.fingerId);
        // A finger that is gone without an end phase is dropped with no Ended report.
        if (!t) {
            s.tracking = false;
        } else if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
            bool wasRecognized = s.recognized;
            Track(s, *t);
            // A quick flick may pass the thresholds only on its last frame; it still counts.
            if (s.reported || wasRecognized) {
                s.info.state = SwipeState::Ended;
                s.reported = true;
            }
            s.tracking = false;
        } else {
            Track(s, *t);
        }
    }
    if (!s.tracking) {
        for (const Touch& t : Input::touches()) {
            // A finger that landed while another was tracked is not taken up later, once its phase
            // has moved on from Began.
            if (t.phase != TouchPhase::Began) continue;
            s.tracking = true;
            s.recognized = false;
            s.info = SwipeInfo{};
            s.info.fingerId = t.fingerId;
            s.info.start = s.info.position = t.position;
            s.startTime = Time::unscaledTime();
            // Decided once, at the press: sliding off the UI afterwards does not make the swipe
            // count.
            s.ignored = !s.settings.countOverUi && s.overUi && s.overUi(t.position);
            break;
        }
    }
    if (s.reported) {
        size_t n = s.listeners.size();
        for (size_t i = 0; i < n && i < s.listeners.size(); ++i)
            s.listeners[i](s.info);
    }
}

void SwipeGesture::Reset() {
    // The test belongs to the UI layer, so it is carried over the reset, while everything else
    // returns to its defaults.
    auto overUi = std::move(S().overUi);
    S() = SwipeState_{};
    S().overUi = std::move(overUi);
}

} // namespace eng
