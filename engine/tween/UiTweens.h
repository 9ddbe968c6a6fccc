#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

class CanvasGroup;
class Image;
class Text;

/// Tweens of UI widgets. Same defaults as Tweens (out-quad, game time, discarded when complete); each
/// stops silently with its widget.
class UiTweens {
public:
    /// A canvas group's alpha (0..1).
    static Tween Fade(CanvasGroup* group, float to, float duration);
    /// An image's alpha, its colour's other channels unchanged.
    static Tween Fade(Image* image, float to, float duration);
    /// An image's whole colour.
    static Tween ColorTo(Image* image, Color to, float duration);
    /// A filled image's fill amount (0..1).
    static Tween FillAmount(Image* image, float to, float duration);
    /// Types `text` out from its first character: starts from the empty text and ends on `text`.
    /// Characters are counted as characters, not bytes, so Chinese texts reveal evenly.
    static Tween Reveal(Text* label, std::string text, float duration);
};

} // namespace eng
