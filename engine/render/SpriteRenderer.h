#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Fields;
struct Sprite;
template <class T> class OperationTable;

/// How a sprite relates to sprite masks.
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// Draws a sprite at its object's transform (pivot at the object's position, pixelsPerUnit pixels per
/// world unit), tinted, optionally mirrored. Cameras sort renderers by (sortingOrder, farther z first,
/// tree order). Serialised with the sprite as a reference text "Atlas/Sprite".
class SpriteRenderer : public Component {
public:
    SpriteRenderer();
    ~SpriteRenderer() override;
    const Sprite* sprite() const { return _sprite; }
    /// Shows a sprite (nullptr hides); the pointer must outlive the renderer (atlases are cached).
    void SetSprite(const Sprite* sprite);
    /// Shows "Atlas/Sprite" (empty clears); an unknown reference logs one line and clears.
    void SetSprite(const std::string& ref);
    const std::string& spriteRef() const { return _spriteRef; }
    Color color() const { return _color; }
    void SetColor(Color c) { _color = c; }
    bool flipX() const { return _flipX; }
    void SetFlipX(bool v) { _flipX = v; }
    bool flipY() const { return _flipY; }
    void SetFlipY(bool v) { _flipY = v; }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int v) { _sortingOrder = v; }
    SpriteMaskInteraction maskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction m) { _maskInteraction = m; }

    /// World corners of the sprite (bottom-left, top-left, top-right, bottom-right); false without a sprite.
    bool GetWorldCorners(Vec3 out[4]) const;
    /// Axis-aligned world bounds of the sprite; false without a sprite.
    bool GetWorldBounds(Vec2& min, Vec2& max) const;
    /// Whether some camera showed it in the last drawn frame (in runs without drawing: in the last frame,
    /// kept only for objects with a component that hears OnBecameVisible or OnBecameInvisible).
    bool isVisible() const { return _visible; }

    void Reflect(Fields& f);
    void OnDisable() override;
    static void Operations(OperationTable<SpriteRenderer>& ops);

    /// Engine-internal: the renderer visibility of this frame; calls OnBecameVisible/Invisible on change.
    void SetVisible(bool visible);
    /// Engine-internal: marks it seen by a camera in the visibility pass numbered `pass`.
    void MarkSeen(uint32_t pass) { _seenPass = pass; }
    bool SeenIn(uint32_t pass) const { return _seenPass == pass; }

private:
    const Sprite* _sprite = nullptr;
    std::string _spriteRef;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    int _sortingOrder = 0;
    SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
    bool _visible = false;
    uint32_t _seenPass = 0;
    // The world corners and bounds as last computed, for the transform change and sprite they were
    // computed for: cameras ask every frame, most sprites do not move.
    bool CornersCurrent() const;
    void UpdateCorners() const;
    mutable Vec3 _corners[4];
    mutable Vec2 _boundsMin, _boundsMax;
    mutable uint32_t _cornersChange = 0;
    mutable const Sprite* _cornersSprite = nullptr;
    mutable const Transform* _cornersTransform = nullptr;
};

} // namespace eng
