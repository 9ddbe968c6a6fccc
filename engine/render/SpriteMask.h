#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Fields;
struct Sprite;

/// A mask area given by a sprite's shape at the object's transform (the sprite itself is not drawn).
/// Renderers with maskInteraction VisibleInsideMask are drawn only while some active mask's bounds
/// overlap theirs; VisibleOutsideMask only while none does.
class SpriteMask : public Component {
public:
    SpriteMask();
    ~SpriteMask() override;
    const Sprite* sprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    /// World bounds of the mask; false without a sprite.
    bool GetWorldBounds(Vec2& min, Vec2& max) const;
    void Reflect(Fields& f);

private:
    const Sprite* _sprite = nullptr;
};

} // namespace eng
