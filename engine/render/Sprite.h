#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

namespace eng {

class Texture;

/// A named region of a texture. `rect` is in the texture's logical pixels with the origin at the
/// bottom-left; `pivot` is 0..1 inside the rect, (0,0) = bottom-left. One world unit is `pixelsPerUnit`
/// pixels. Sprites are owned by their atlas and live as long as it does.
struct Sprite {
    std::string name;
    const Texture* texture = nullptr;
    Rect rect;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    /// Size in pixels.
    Vec2 size() const { return {rect.width, rect.height}; }
    /// Size in world units.
    Vec2 worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    /// The rect as 0..1 texture coordinates with the origin at the TOP-left (as textures are stored).
    Rect uv() const;
};

/// Resolution of sprite references "Atlas/SpriteName".
struct Sprites {
    /// Finds "Atlas/SpriteName" in "<active scene>/SpriteAtlas/Atlas", then "ShareScene/SpriteAtlas/Atlas";
    /// nullptr (and one log line) when absent.
    static const Sprite* Find(const std::string& ref);
};

} // namespace eng
