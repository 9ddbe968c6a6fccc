/*
 * Keeps a mask registered with RendererRegistry for its whole lifetime and computes the world box
 * around its sprite from the current transform at each call.
 */
#include "engine/render/SpriteMask.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Transform.h"
#include "engine/render/RendererRegistry.h"
#include "engine/render/Sprite.h"

namespace eng {

DG_REGISTER_COMPONENT(SpriteMask);

SpriteMask::SpriteMask() {
    RendererRegistry::Add(this);
}

SpriteMask::~SpriteMask() {
    RendererRegistry::Remove(this);
}

// Leaves `min` and `max` untouched when it returns false.
bool SpriteMask::GetWorldBounds(Vec2& min, Vec2& max) const {
    if (!_sprite) return false;
    const Vec2 size = _sprite->worldSize();
    // Puts the pivot at the local origin: a 2 x 1 unit sprite with a centred pivot starts at (-1,
    // -0.5).
    const float x0 = -_sprite->pivot.x * size.x, y0 = -_sprite->pivot.y * size.y;
    const Vec3 c[4] = {transform()->TransformPoint({x0, y0, 0}),
                       transform()->TransformPoint({x0, y0 + size.y, 0}),
                       transform()->TransformPoint({x0 + size.x, y0 + size.y, 0}),
                       transform()->TransformPoint({x0 + size.x, y0, 0})};
    min = max = c[0].xy();
    for (int i = 1; i < 4; ++i) {
        min = {std::min(min.x, c[i].x), std::min(min.y, c[i].y)};
        max = {std::max(max.x, c[i].x), std::max(max.y, c[i].y)};
    }
    return true;
}

void SpriteMask::Reflect(Fields& f) {
    std::string ref;
    f.Field("sprite", ref);
    // An empty text keeps the present sprite; an unknown one sets nullptr.
    if (!ref.empty()) _sprite = Sprites::Find(ref);
}

} // namespace eng
