#include "engine/ui/RawImage.h"

#include "engine/core/RegisterComponent.h"
#include "engine/render/Graphics.h"

namespace eng {

DG_REGISTER_COMPONENT(RawImage);

void RawImage::DrawGraphic(float groupAlpha) {
    if (!_texture || !rectTransform()) return;
    Color c = DrawColor(groupAlpha);
    if (c.a <= 0) return;
    Vec2 corners[4];
    WindowCorners(corners);
    Graphics::DrawQuad(_texture, _uvRect, corners, c);
}

void RawImage::Reflect(Fields& f) {
    ReflectGraphic(f);
}

} // namespace eng
