/*
 * Resizes a rectangle to a width/height ratio, either from one of its own sides or from its
 * parent's size. Waking, each LateUpdate and the setters all lead to Apply, which compares before
 * it writes, so a rectangle that already fits is left untouched.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/RegisterComponent.h"

namespace eng {

DG_REGISTER_COMPONENT(AspectRatioFitter);

void AspectRatioFitter::SetAspectMode(Mode m) {
    _mode = m;
    Apply();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    if (ratio > 0) _ratio = ratio;
    Apply();
}

void AspectRatioFitter::Apply() {
    RectTransform* rt = gameObject()->rectTransform();
    if (!rt || _mode == Mode::None || _ratio <= 0) return;
    auto* parent = dynamic_cast<RectTransform*>(rt->parent());
    Vec2 size = rt->size();
    switch (_mode) {
    case Mode::WidthControlsHeight:
        if (size.y != size.x / _ratio) rt->SetSize({size.x, size.x / _ratio});
        return;
    case Mode::HeightControlsWidth:
        if (size.x != size.y * _ratio) rt->SetSize({size.y * _ratio, size.y});
        return;
    case Mode::FitInParent:
    case Mode::EnvelopeParent: {
        if (!parent) return;
        Vec2 ps = parent->size();
        // Stretch over the parent, then pull in (fit) or push out (envelope) the side that is too long.
        Vec2 delta{0, 0};
        // With a 200x100 parent and ratio 1, the parent is wider (100 < 200). Fitting gives
        // delta.x = 100 - 200 = -100, a 100x100 result; enveloping gives delta.y = 200 - 100 =
        // 100, a 200x200 result.
        bool parentWider = ps.y * _ratio < ps.x;
        if (parentWider != (_mode == Mode::FitInParent))
            delta.y = ps.x / _ratio - ps.y;
        else
            delta.x = ps.y * _ratio - ps.x;
        // With the anchors on the parent's corners, sizeDelta is the difference from the parent's
        // size, which is how delta was computed.
        if (!(rt->anchorMin() == Vec2{0, 0})) rt->SetAnchorMin({0, 0});
        if (!(rt->anchorMax() == Vec2{1, 1})) rt->SetAnchorMax({1, 1});
        if (!(rt->anchoredPosition() == Vec2{0, 0})) rt->SetAnchoredPosition({0, 0});
        if (!(rt->sizeDelta() == delta)) rt->SetSizeDelta(delta);
        return;
    }
    case Mode::None:
        return;
    }
}

void AspectRatioFitter::Reflect(Fields& f) {
    f.Enum("aspectMode", _mode,
           {"None", "WidthControlsHeight", "HeightControlsWidth", "FitInParent", "EnvelopeParent"});
    f.Field("aspectRatio", _ratio);
    // A loaded ratio at or below 0 becomes 1, whereas the setter keeps the previous one.
    if (_ratio <= 0) _ratio = 1;
}

} // namespace eng
