#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

/// What the automation runner needs from the drawing and UI layers; they fill these in when they start.
struct AutomationHooks {
    /// Window position (pixels, top-left origin) of an object's centre, false when it is not on screen.
    std::function<bool(GameObject*, Vec2&)> screenPointOf;
    /// The first active UI image that receives pointer hits and shows the named sprite.
    std::function<GameObject*(const std::string&)> findImageShowingSprite;
    /// Whether an active object is also shown: not faded out by a UI group above it.
    std::function<bool(GameObject*)> isShown;
    /// Saves the current frame as PNG.
    std::function<bool(const std::string&)> screenshot;

    static AutomationHooks& Get();
};

} // namespace eng
