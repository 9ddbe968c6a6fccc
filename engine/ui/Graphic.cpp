/*
 * Keeps the list of enabled graphics and converts between an element's local rectangle and the
 * screen. Each graphic remembers its slot in the list, so OnDisable removes it without a search.
 * Hit tests bring the screen point into local space, while the corner methods go the other way
 * through WindowPoint.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"

namespace eng {

namespace {
std::vector<Graphic*>& EnabledList() {
    static std::vector<Graphic*> list;
    return list;
}
} // namespace

const std::vector<Graphic*>& Graphic::Enabled() {
    return EnabledList();
}

void Graphic::OnEnable() {
    // SIZE_MAX marks a graphic that is not listed, so a repeated enable adds no second entry.
    if (_enabledIndex != SIZE_MAX) return;
    _enabledIndex = EnabledList().size();
    EnabledList().push_back(this);
}

void Graphic::OnDisable() {
    auto& list = EnabledList();
    if (_enabledIndex >= list.size() || list[_enabledIndex] != this) return;
    // Swap-remove: the order of this list carries no meaning.
    list[_enabledIndex] = list.back();
    // The moved element must learn its new slot. When this graphic is itself the last entry, the
    // line writes to its own index, so the reset to SIZE_MAX has to come afterwards.
    list[_enabledIndex]->_enabledIndex = _enabledIndex;
    list.pop_back();
    _enabledIndex = SIZE_MAX;
}

RectTransform* Graphic::rectTransform() const {
    return gameObject()->rectTransform();
}

bool Graphic::ContainsScreenPoint(Vec2 screenPoint) const {
    RectTransform* rt = rectTransform();
    if (!rt) return false;
    Rect r = rt->rect();
    if (r.width <= 0 || r.height <= 0) return false;
    Vec3 local = rt->InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    return r.Contains(local.xy());
}

void Graphic::WindowCorners(Vec2 out[4]) const {
    RectTransform* rt = rectTransform();
    if (!rt) {
        for (int i = 0; i < 4; ++i)
            out[i] = {};
        return;
    }
    WindowCornersOf(rt->rect(), out);
}

Vec2 Graphic::WindowPoint(Vec2 local) const {
    RectTransform* rt = rectTransform();
    Vec3 w = rt ? rt->TransformPoint({local.x, local.y, 0}) : Vec3{local.x, local.y, 0};
    // UI world space is screen pixels from the bottom-left; the drawing surface may be larger (high DPI).
    float pw = static_cast<float>(std::max(1, Platform::ScreenWidth()));
    float ph = static_cast<float>(std::max(1, Platform::ScreenHeight()));
    float sx = Graphics::ScreenWidth() > 0 ? static_cast<float>(Graphics::ScreenWidth()) / pw : 1.0f;
    float sy = Graphics::ScreenHeight() > 0 ? static_cast<float>(Graphics::ScreenHeight()) / ph : 1.0f;
    // Flips y before scaling: on a screen 1080 high with a surface of 2160, y = 100 becomes (1080
    // - 100) * 2 = 1960.
    return {w.x * sx, (ph - w.y) * sy};
}

void Graphic::WindowCornersOf(const Rect& r, Vec2 out[4]) const {
    out[0] = WindowPoint({r.x, r.y});
    out[1] = WindowPoint({r.x, r.y + r.height});
    out[2] = WindowPoint({r.x + r.width, r.y + r.height});
    out[3] = WindowPoint({r.x + r.width, r.y});
}

// The factors are multiplied on each call and the stored colour stays unchanged, so tint and fades
// can be undone without loss.
Color Graphic::DrawColor(float groupAlpha) const {
    return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b,
            _color.a * _tint.a * _toggleAlpha * groupAlpha};
}

void Graphic::ReflectGraphic(Fields& f) {
    f.Field("color", _color);
    f.Field("raycastTarget", _raycastTarget);
}

} // namespace eng
