#pragma once
#include <functional>
#include <string>

#include "engine/core/RectTransform.h"

namespace eng {

/// The full-screen panel that stands for an ad of the simulated kits: a dark panel with the ad's title and
/// a close button at the top right. Pressing and releasing the button closes it; in headless runs it also
/// closes by itself after "simulatedAds.autoClose" seconds of real time (3 by default). One panel at a time.
class AdPlaceholder {
public:
    /// Shows the panel; `onClosed` runs when the player closes it. False when a panel is already open.
    static bool Open(const std::string& title, std::function<void()> onClosed);
    /// True while a panel is shown.
    static bool IsOpen();
    /// Takes the panel away without running its close action (the ad was destroyed).
    static void Dismiss();
    /// The close button in screen pixels (origin bottom-left, like eng::Input).
    static Rect CloseButton();
    /// Reads the pointer and the clock; closes the panel when due. Called once a frame by the sdk system.
    static void Update();
};

} // namespace eng
