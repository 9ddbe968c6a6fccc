/*
 * Holds a sprite's drawing state and answers where it lies in the world. Corners and bounds are
 * computed on demand and reused until the sprite pointer, the transform or its change count
 * differs. Visibility is pushed in through SetVisible, which passes changes on to the object's
 * components. The constructor and destructor keep the renderer in RendererRegistry for exactly its
 * lifetime.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Transform.h"
#include "engine/render/RendererRegistry.h"
#include "engine/render/Sprite.h"

namespace eng {

DG_REGISTER_COMPONENT(SpriteRenderer);

SpriteRenderer::SpriteRenderer() {
    RendererRegistry::Add(this);
}

SpriteRenderer::~SpriteRenderer() {
    RendererRegistry::Remove(this);
}

void SpriteRenderer::SetSprite(const Sprite* sprite) {
    _sprite = sprite;
    _spriteRef = sprite ? sprite->name : std::string();
}

void SpriteRenderer::SetSprite(const std::string& ref) {
    _spriteRef = ref;
    _sprite = ref.empty() ? nullptr : Sprites::Find(ref);
    // A failed lookup clears the text too, so it never names a sprite that is not shown.
    if (!_sprite) _spriteRef.clear();
}

// Compares pointers, so editing the same Sprite's rect or pivot in place goes unnoticed. Flips are
// not compared because the corners do not depend on them.
bool SpriteRenderer::CornersCurrent() const {
    const Transform* t = transform();
    return _cornersSprite == _sprite && _cornersTransform == t && _cornersChange == t->ChangeCount();
}

// Needs a sprite: both callers return early without one.
void SpriteRenderer::UpdateCorners() const {
    const Transform* t = transform();
    const Vec2 size = _sprite->worldSize();
    const float x0 = -_sprite->pivot.x * size.x, y0 = -_sprite->pivot.y * size.y;
    const float x1 = x0 + size.x, y1 = y0 + size.y;
    _corners[0] = t->TransformPoint({x0, y0, 0});
    _corners[1] = t->TransformPoint({x0, y1, 0});
    _corners[2] = t->TransformPoint({x1, y1, 0});
    _corners[3] = t->TransformPoint({x1, y0, 0});
    // All four corners count, since under rotation any of them can be the outermost.
    _boundsMin = _boundsMax = _corners[0].xy();
    for (int i = 1; i < 4; ++i) {
        _boundsMin = {std::min(_boundsMin.x, _corners[i].x), std::min(_boundsMin.y, _corners[i].y)};
        _boundsMax = {std::max(_boundsMax.x, _corners[i].x), std::max(_boundsMax.y, _corners[i].y)};
    }
    // Records what the corners were computed from, for CornersCurrent to compare.
    _cornersSprite = _sprite;
    _cornersTransform = t;
    _cornersChange = t->ChangeCount();
}

bool SpriteRenderer::GetWorldCorners(Vec3 out[4]) const {
    if (!_sprite) return false;
    if (!CornersCurrent()) UpdateCorners();
    for (int i = 0; i < 4; ++i)
        out[i] = _corners[i];
    return true;
}

bool SpriteRenderer::GetWorldBounds(Vec2& min, Vec2& max) const {
    if (!_sprite) return false;
    if (!CornersCurrent()) UpdateCorners();
    min = _boundsMin;
    max = _boundsMax;
    return true;
}

void SpriteRenderer::SetVisible(bool visible) {
    // Repeated calls with the same value send nothing, so components hear only changes.
    if (visible == _visible) return;
    // Set before the callbacks, so a handler that asks isVisible gets the new state.
    _visible = visible;
    // Every component of the object hears it, as renderer visibility is the object's.
    for (auto& c : gameObject()->components()) {
        if (!c || !c->enabled()) continue;
        if (visible)
            c->OnBecameVisible();
        else
            c->OnBecameInvisible();
    }
}

void SpriteRenderer::Reflect(Fields& f) {
    std::string ref;
    f.Field("sprite", ref);
    // Goes through SetSprite so that text and pointer stay in step; an empty text keeps the
    // current sprite.
    if (!ref.empty()) SetSprite(ref);
    f.Field("color", _color);
    f.Field("flipX", _flipX);
    f.Field("flipY", _flipY);
    f.Field("sortingOrder", _sortingOrder);
    f.Enum("maskInteraction", _maskInteraction, {"None", "VisibleInsideMask", "VisibleOutsideMask"});
}

// A disabled renderer counts as unseen at once; if it was already invisible, no callback runs.
void SpriteRenderer::OnDisable() {
    SetVisible(false);
}

void SpriteRenderer::Operations(OperationTable<SpriteRenderer>& ops) {
    ops.Add("SetFlipX", &SpriteRenderer::SetFlipX);
    ops.Add("SetFlipY", &SpriteRenderer::SetFlipY);
    ops.Add("SetSortingOrder", &SpriteRenderer::SetSortingOrder);
}

} // namespace eng
