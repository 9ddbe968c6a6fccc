#pragma once
#include <cstdint>
#include <vector>

namespace eng {

class GameObject;
class SpriteRenderer;
class SpriteMask;
class ParticleSystem;

/// Every sprite renderer, sprite mask and particle system in existence, so cameras need not walk the
/// scene tree each frame; the tree order used for sorting is recomputed only when the hierarchy changes.
/// Engine-internal.
class RendererRegistry {
public:
    static void Add(SpriteRenderer* r);
    static void Remove(SpriteRenderer* r);
    static void Add(SpriteMask* m);
    static void Remove(SpriteMask* m);
    static void Add(ParticleSystem* p);
    static void Remove(ParticleSystem* p);
    static const std::vector<SpriteRenderer*>& Renderers();
    static const std::vector<SpriteMask*>& Masks();
    static const std::vector<ParticleSystem*>& ParticleSystems();
    /// Bumped whenever a sprite renderer is added or removed.
    static uint64_t RenderersVersion();
    /// Depth-first position of an object among all objects (persistent first).
    static uint32_t TreeIndex(const GameObject* go);
};

} // namespace eng
