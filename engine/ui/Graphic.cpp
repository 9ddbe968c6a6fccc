#include "engine/ui/Graphic.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace eng {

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

Color Graphic::DrawColor(float groupAlpha) const {
    return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b,
            _color.a * _tint.a * _toggleAlpha * groupAlpha};
}

void Graphic::ReflectGraphic(Fields& f) {
    f.Field("color", _color);
    f.Field("raycastTarget", _raycastTarget);
}

} // namespace eng
