/*
 * Converts sprite rects to texture coordinates and resolves sprite references through the cached
 * atlases, returning bare pointers that stay valid only while the atlas cache or another holder
 * keeps the atlas alive.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

namespace eng {

Rect Sprite::uv() const {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // The vertical axis flips here: in a texture 100 high, y 60 with height 30 gives 1 - 90/100 =
    // 0.1, the rect's top edge.
    return {rect.x / w, 1.0f - (rect.y + rect.height) / h, rect.width / w, rect.height / h};
}

const Sprite* Sprites::Find(const std::string& ref) {
    size_t slash = ref.rfind('/');
    // The last slash splits the text, so "A/B/C" means sprite "C" in atlas "A/B".
    if (slash == std::string::npos || slash == 0 || slash + 1 == ref.size()) {
        Log::Warning("sprite reference is not \"Atlas/Sprite\": \"" + ref + "\"");
        return nullptr;
    }
    const std::string atlasName = ref.substr(0, slash), spriteName = ref.substr(slash + 1);
    std::shared_ptr<SpriteAtlas> atlas;
    if (Scene* scene = World::ActiveScene())
        atlas = SpriteAtlas::Find(scene->name() + "/SpriteAtlas/" + atlasName);
    // A scene atlas lacking the sprite still falls through to the shared one.
    if (atlas)
        if (const Sprite* s = atlas->GetSprite(spriteName)) return s;
    auto shared = SpriteAtlas::Load("ShareScene/SpriteAtlas/" + atlasName);
    if (!shared && !atlas) return nullptr; // the missing atlas was logged
    if (shared)
        if (const Sprite* s = shared->GetSprite(spriteName)) return s;
    Log::Warning("sprite not found: \"" + ref + "\"");
    return nullptr;
}

} // namespace eng
