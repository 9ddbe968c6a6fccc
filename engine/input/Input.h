#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;      // screen pixels, origin at the bottom-left
    Vec2 deltaPosition; // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

/// Pointer, touches and keys as the game reads them once per frame. Screen positions are in pixels with
/// the origin at the bottom-left of the screen (window positions, top-left origin, are converted when
/// fed in). The mouse is the primary pointer and also appears as touch 0, so touch code works on desktop.
/// SDL's event pump (SdlEventPump.cpp) and the automation runner feed the same queue, so both look alike
/// to components.
class Input {
public:
    static Vec2 mousePosition();
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static int touchCount();
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& touches();

    /// Keys by lower-case name: "escape", "space", "return", "left", "f1", "a", ...
    static bool GetKeyDown(const std::string& key);
    static bool GetKey(const std::string& key);
    static bool GetKeyUp(const std::string& key);
    /// Named buttons mapped to keys (MapButton); "Cancel" is mapped to "escape" by default.
    static bool GetButtonDown(const std::string& button);
    static bool GetButton(const std::string& button);
    static bool GetButtonUp(const std::string& button);
    static void MapButton(const std::string& button, const std::string& key);

    /// While blocked (a full-screen ad is shown), the game sees no pointer presses or touches; the
    /// blocking overlay reads them through the Raw* queries.
    static void SetPointerBlocked(bool blocked);
    static bool PointerBlocked();
    static bool RawMouseButtonDown(int button);
    static bool RawMouseButtonUp(int button);

    /// Feeds a pointer (finger 0 = mouse / primary) at a window position (pixels, top-left origin).
    static void FeedPointer(int finger, float windowX, float windowY, bool down);
    static void FeedKey(const std::string& key, bool down);
    /// Cancels every held pointer (focus lost).
    static void CancelAll();

    /// Applies what was fed since the last frame. Called at the start of a frame, before any other engine
    /// system (InputSystem.cpp).
    static void BeginFrame();
    static void Reset();
};

} // namespace eng
