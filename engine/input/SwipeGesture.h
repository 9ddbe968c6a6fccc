#pragma once
#include <functional>

#include "engine/core/Math.h"

namespace eng {

enum class SwipeDirection { None, Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };

/// Where a swipe stands in the frame it is reported.
enum class SwipeState {
    Recognized, // the frame the swipe passed the thresholds
    InProgress, // later frames while the finger stays down
    Ended,      // the frame the finger was lifted
};

/// A swipe of one finger. Positions in screen pixels, origin bottom-left.
struct SwipeInfo {
    SwipeDirection direction = SwipeDirection::None;
    SwipeState state = SwipeState::Recognized;
    int fingerId = 0;
    Vec2 start;
    Vec2 position;
    /// position - start.
    Vec2 delta;
    /// Real seconds since the finger went down.
    float duration = 0;
    /// Recognised and the finger still down.
    bool inProgress() const { return state != SwipeState::Ended; }
};

/// Thresholds of the swipe recogniser.
struct SwipeSettings {
    /// Distance from the press, in screen pixels, that makes a swipe.
    float minDistance = 60;
    /// The distance must be reached within this many real seconds of the press.
    float maxDuration = 0.6f;
    /// Eight directions (the four diagonals take 45-degree sectors); false = four directions only.
    bool diagonals = true;
    /// Whether a swipe that starts over a UI element counts (false: such presses are ignored).
    bool countOverUi = false;
};

/// The touch-gesture source: recognises swipes of the pointer, read once per frame after the input. A
/// swipe is reported as the current gesture from the frame it is recognised until the frame its finger
/// is lifted; listeners hear each of those frames.
class SwipeGesture {
public:
    /// The swipe reported this frame, or nullptr.
    static const SwipeInfo* Current();
    static SwipeSettings& Settings();
    /// Whether swipes that start over UI elements count (the "UI mode" off when true).
    static void SetCountOverUi(bool count) { Settings().countOverUi = count; }
    /// Called in every frame a swipe is reported (recognised, in progress, ended).
    static void AddListener(std::function<void(const SwipeInfo&)> fn);
    static void RemoveAllListeners();
    /// The direction of a movement by its angle.
    static SwipeDirection DirectionOf(Vec2 delta, bool diagonals = true);
    static const char* DirectionName(SwipeDirection d);
    /// Installed by the UI layer: whether a screen point lies over a UI element.
    static void SetOverUiTest(std::function<bool(Vec2)> test);

    /// Reads this frame's touches (called by the engine after the input is read; tests may call it).
    static void Update();
    /// Forgets the gesture in progress, the listeners and the settings.
    static void Reset();
};

} // namespace eng
