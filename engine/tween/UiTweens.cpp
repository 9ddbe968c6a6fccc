/*
 * Builds widget tweens on top of Tweens::Custom. Each one passes the widget as the target, plus a
 * getter and a setter that reach one of its properties through a handle. Single floats travel in
 * v[0], while a whole colour uses all four components.
 */
#include "engine/tween/UiTweens.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TextReveal.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {
TweenValue Scalar(float v) {
    return {{v, 0, 0, 0}};
}
} // namespace

// The getters and setters capture handles, never raw pointers: the system checks the widget is alive
// before calling them, and they stay small enough for std::function to hold without allocating.

Tween UiTweens::Fade(CanvasGroup* group, float to, float duration) {
    Handle<CanvasGroup> h(group);
    return Tweens::Custom(
        group, [h] { return Scalar(h->alpha()); }, [h](const TweenValue& v) { h->SetAlpha(v.v[0]); },
        Scalar(to), duration);
}

Tween UiTweens::Fade(Image* image, float to, float duration) {
    Handle<Image> h(image);
    return Tweens::Custom(
        image, [h] { return Scalar(h->color().a); },
        [h](const TweenValue& v) {
            // The colour is read again at each write, so changes other code makes to red, green or
            // blue during the fade are kept.
            Color c = h->color();
            c.a = v.v[0];
            h->SetColor(c);
        },
        Scalar(to), duration);
}

Tween UiTweens::ColorTo(Image* image, Color to, float duration) {
    Handle<Image> h(image);
    return Tweens::Custom(
        image,
        [h] {
            Color c = h->color();
            return TweenValue{{c.r, c.g, c.b, c.a}};
        },
        [h](const TweenValue& v) {
            h->SetColor({v.v[0], v.v[1], v.v[2], v.v[3]});
        },
        TweenValue{{to.r, to.g, to.b, to.a}}, duration);
}

Tween UiTweens::FillAmount(Image* image, float to, float duration) {
    Handle<Image> h(image);
    return Tweens::Custom(
        image, [h] { return Scalar(h->fillAmount()); },
        [h](const TweenValue& v) { h->SetFillAmount(v.v[0]); }, Scalar(to), duration);
}

Tween UiTweens::Reveal(Text* label, std::string text, float duration) {
    Handle<Text> h(label);
    // Counted before `text` is moved into the setter below.
    size_t length = Utf8Length(text);
    // Progress runs 0..1; the label is only rewritten when another character shows.
    return Tweens::Custom(
        label, [] { return Scalar(0); },
        [h, text = std::move(text), length, shown = size_t(-1)](const TweenValue& v) mutable {
            // Keeps the count between 0 and length; a negative value must not reach the cast to
            // size_t.
            float p = std::clamp(v.v[0], 0.0f, 1.0f);
            // The small term makes up for float rounding: with 10 characters, 2.99995 counts as 3,
            // while 3.5 still gives 3.
            auto count = static_cast<size_t>(std::floor(p * static_cast<float>(length) + 1e-4f));
            // `shown` starts at the largest size_t, which differs from a count of 0, so the first
            // write clears the old label.
            if (count == shown) return;
            shown = count;
            h->SetText(text.substr(0, Utf8PrefixBytes(text, count)));
        },
        Scalar(1), duration);
}

} // namespace eng
