#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

/// What an `expect-picture` step asks: the current frame (or a region of it, window pixels from the
/// top-left) compared with a reference picture.
struct PictureCheckRequest {
    std::string name; // names the reference (<referenceDir>/<name>.png) and the files of a failure
    std::string referenceDir;
    std::string outputDir; // where the picture taken and its differences go when the check fails
    bool region = false;
    int x = 0, y = 0, width = 0, height = 0;
    double tolerancePercent = 0.5; // share of the shrunk picture's pixels allowed to differ
    bool refresh = false;          // write the reference instead of failing when it is missing or differs
};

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
    /// Compares the current frame with its reference; false with `why` naming the difference.
    std::function<bool(const PictureCheckRequest&, std::string& why)> checkPicture;

    static AutomationHooks& Get();
};

} // namespace eng
