/*
 * Keeps lists of the live sprite renderers, masks and particle systems, and answers where an
 * object stands in tree order. The lists hold plain pointers and own nothing, so an object must be
 * removed before it is destroyed. All state sits in one function-local static, built on first use.
 */
#include "engine/render/RendererRegistry.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/World.h"

namespace eng {

namespace {

struct RegistryState {
    std::vector<SpriteRenderer*> renderers;
    std::vector<SpriteMask*> masks;
    std::vector<ParticleSystem*> particles;
    uint64_t renderersVersion = 0;
    // (object, place in tree order), sorted by object: rebuilt in place when the hierarchy changes, so
    // the rebuild allocates nothing once the vector has grown to the scene's size.
    std::vector<std::pair<const GameObject*, uint32_t>> treeIndex;
    uint64_t treeVersion = 0;
};

RegistryState& S() {
    static RegistryState s;
    return s;
}

// Drops every occurrence of the pointer and keeps the order of the rest; a pointer that is not
// listed changes nothing.
template <class T> void Erase(std::vector<T*>& v, T* p) {
    v.erase(std::remove(v.begin(), v.end(), p), v.end());
}

} // namespace

void RendererRegistry::Add(SpriteRenderer* r) {
    S().renderers.push_back(r);
    ++S().renderersVersion;
}
void RendererRegistry::Remove(SpriteRenderer* r) {
    Erase(S().renderers, r);
    ++S().renderersVersion;
}
uint64_t RendererRegistry::RenderersVersion() {
    return S().renderersVersion;
}
void RendererRegistry::Add(SpriteMask* m) {
    S().masks.push_back(m);
}
void RendererRegistry::Remove(SpriteMask* m) {
    Erase(S().masks, m);
}
void RendererRegistry::Add(ParticleSystem* p) {
    S().particles.push_back(p);
}
void RendererRegistry::Remove(ParticleSystem* p) {
    Erase(S().particles, p);
}
// This is the live list, not a copy: adding or removing a renderer while looping over it
// invalidates the iterators.
const std::vector<SpriteRenderer*>& RendererRegistry::Renderers() {
    return S().renderers;
}
const std::vector<SpriteMask*>& RendererRegistry::Masks() {
    return S().masks;
}
const std::vector<ParticleSystem*>& RendererRegistry::ParticleSystems() {
    return S().particles;
}

// Numbers all objects in visiting order when the hierarchy version has moved, then finds the
// object by binary search. An unknown object yields UINT32_MAX, which compares after every real
// position.
uint32_t RendererRegistry::TreeIndex(const GameObject* go) {
    RegistryState& s = S();
    if (s.treeVersion != World::HierarchyVersion()) {
        s.treeVersion = World::HierarchyVersion();
        s.treeIndex.clear();
        uint32_t next = 0;
        World::Visit([&](GameObject* o) {
            s.treeIndex.emplace_back(o, next++);
            return false;
        });
        // Sorting by address makes the search below possible; each entry keeps its visiting
        // number, so the third object visited still answers 2 wherever it lands.
        std::sort(s.treeIndex.begin(), s.treeIndex.end());
    }
    auto it = std::lower_bound(s.treeIndex.begin(), s.treeIndex.end(), go,
                               [](const auto& entry, const GameObject* key) { return entry.first < key; });
    return it == s.treeIndex.end() || it->first != go ? UINT32_MAX : it->second;
}

} // namespace eng
