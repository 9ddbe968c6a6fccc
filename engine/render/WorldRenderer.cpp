#include "engine/render/WorldRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Automation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawPasses.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PictureCheck.h"
#include "engine/render/PostEffect.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RendererRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

namespace {

struct DrawItem {
    int sortingOrder;
    float z;
    uint32_t tree;
    SpriteRenderer* renderer;
    ParticleSystem* particles;
};

struct Target {
    std::unique_ptr<Texture> texture;
    uint32_t generation = 0;
};

struct WorldState {
    std::vector<DrawItem> items;
    std::vector<Camera*> cameras;
    std::vector<PostEffect*> effects;
    uint32_t pass = 0; // visibility passes so far: renderers seen in the current one carry its number
    // The renderers whose objects have a component that hears visibility, for the hierarchy and set of
    // renderers they were gathered in.
    std::vector<SpriteRenderer*> heard;
    uint64_t heardHierarchy = 0, heardRenderers = 0;
    Target targets[2];
};

WorldState& S() {
    static WorldState s;
    return s;
}

bool Overlap(Vec2 amin, Vec2 amax, Vec2 bmin, Vec2 bmax) {
    return amin.x <= bmax.x && bmin.x <= amax.x && amin.y <= bmax.y && bmin.y <= amax.y;
}

bool InMask(const Camera& cam, const GameObject* go) {
    const int layer = go->layer();
    return layer >= 0 && layer < 32 && (cam.cullingMask() & (1u << layer));
}

bool MaskAllows(const SpriteRenderer& r, Vec2 min, Vec2 max) {
    if (r.maskInteraction() == SpriteMaskInteraction::None) return true;
    bool overlapped = false;
    for (SpriteMask* m : RendererRegistry::Masks()) {
        Vec2 mmin, mmax;
        if (m->IsActiveAndEnabled() && m->GetWorldBounds(mmin, mmax) && Overlap(min, max, mmin, mmax)) {
            overlapped = true;
            break;
        }
    }
    return r.maskInteraction() == SpriteMaskInteraction::VisibleInsideMask ? overlapped : !overlapped;
}

// Renderers of `renderers` the camera shows, with their bounds inside its view.
template <class Fn>
void ForVisible(const Camera& cam, const std::vector<SpriteRenderer*>& renderers, Fn&& fn) {
    Vec2 vmin, vmax;
    cam.VisibleWorldBounds(vmin, vmax);
    const float camZ = cam.transform()->position().z;
    for (SpriteRenderer* r : renderers) {
        if (!r->sprite() || !r->IsActiveAndEnabled() || !InMask(cam, r->gameObject())) continue;
        const float z = r->transform()->position().z - camZ;
        if (z < cam.nearClipPlane() || z > cam.farClipPlane()) continue;
        Vec2 min, max;
        if (!r->GetWorldBounds(min, max) || !Overlap(min, max, vmin, vmax)) continue;
        fn(r, min, max);
    }
}

Vec2 ToPixels(const Camera& cam, Vec3 world, float screenH) {
    Vec3 s = cam.WorldToScreenPoint(world);
    return {s.x, screenH - s.y};
}

void CollectItems(const Camera& cam) {
    WorldState& s = S();
    s.items.clear();
    ForVisible(cam, RendererRegistry::Renderers(), [&](SpriteRenderer* r, Vec2 min, Vec2 max) {
        r->MarkSeen(s.pass);
        if (!MaskAllows(*r, min, max)) return;
        s.items.push_back({r->sortingOrder(), r->transform()->position().z,
                           RendererRegistry::TreeIndex(r->gameObject()), r, nullptr});
    });
    for (ParticleSystem* p : RendererRegistry::ParticleSystems())
        if (p->IsActiveAndEnabled() && p->particleCount() > 0 && InMask(cam, p->gameObject()))
            s.items.push_back({p->sortingOrder, p->transform()->position().z,
                               RendererRegistry::TreeIndex(p->gameObject()), nullptr, p});
    // Farther objects (larger z, the camera looks along +z) are drawn first.
    std::sort(s.items.begin(), s.items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.z != b.z) return a.z > b.z;
        return a.tree < b.tree;
    });
}

void CornersOf(const Camera& cam, const SpriteRenderer& r, float screenH, Vec2 c[4]) {
    Vec3 w[4];
    r.GetWorldCorners(w);
    for (int i = 0; i < 4; ++i)
        c[i] = ToPixels(cam, w[i], screenH);
}

// True when the first item drawn is an opaque, untinted, unrotated picture over the whole output: then
// the camera's clear would only be painted over.
bool FirstItemCoversOutput(const Camera& cam) {
    const WorldState& s = S();
    if (s.items.empty() || !s.items.front().renderer) return false;
    const SpriteRenderer& r = *s.items.front().renderer;
    const Texture* texture = r.sprite()->texture;
    if (!texture || !texture->Native() || !texture->Opaque() || r.color().a < 1) return false;
    Vec2 c[4];
    CornersOf(cam, r, static_cast<float>(Graphics::ScreenHeight()), c);
    return Graphics::QuadCoversOutput(c);
}

void DrawItems(const Camera& cam) {
    WorldState& s = S();
    const float screenH = static_cast<float>(Graphics::ScreenHeight());
    for (const DrawItem& item : s.items) {
        if (item.renderer) {
            Vec2 c[4];
            CornersOf(cam, *item.renderer, screenH, c);
            Graphics::DrawSprite(item.renderer->sprite(), c, item.renderer->color(), item.renderer->flipX(),
                                 item.renderer->flipY());
            continue;
        }
        const ParticleSystem& ps = *item.particles;
        for (const auto& p : ps.particles()) {
            const float h = p.size * 0.5f;
            const Vec2 c[4] = {ToPixels(cam, {p.position.x - h, p.position.y - h}, screenH),
                               ToPixels(cam, {p.position.x - h, p.position.y + h}, screenH),
                               ToPixels(cam, {p.position.x + h, p.position.y + h}, screenH),
                               ToPixels(cam, {p.position.x + h, p.position.y - h}, screenH)};
            Color col = ps.startColor;
            col.a *= 1.0f - p.age / p.lifetime;
            if (ps.sprite())
                Graphics::DrawSprite(ps.sprite(), c, col);
            else
                Graphics::FillQuad(c, col);
        }
    }
}

Texture* TargetTexture(int index) {
    Target& t = S().targets[index];
    const int w = RenderDevice::Width(), h = RenderDevice::Height();
    if (t.texture && t.generation == RenderDevice::Generation() && t.texture->width() == w &&
        t.texture->height() == h)
        return t.texture.get();
    SDL_Texture* native =
        SDL_CreateTexture(RenderDevice::Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!native) {
        Log::Error(std::string("post effects: no render target: ") + SDL_GetError());
        t.texture.reset();
        return nullptr;
    }
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    t.texture = std::make_unique<Texture>("render target", w, h);
    t.texture->AdoptNative(native);
    t.generation = RenderDevice::Generation();
    return t.texture.get();
}

void Clear(SDL_Renderer* r, Color c) {
    auto b = [](float v) { return static_cast<Uint8>(mathf::Clamp01(v) * 255.0f + 0.5f); };
    SDL_SetRenderDrawColor(r, b(c.r), b(c.g), b(c.b), b(c.a));
    SDL_RenderClear(r);
}

// Starts a visibility pass: renderers seen from here on carry its number.
void NextPass() {
    WorldState& s = S();
    if (++s.pass == 0) s.pass = 1; // 0 is what a renderer never seen carries
}

// Tells renderers whether a camera saw them in this pass; by index, as the hooks may add renderers.
void ApplyVisibility(const std::vector<SpriteRenderer*>& renderers) {
    const uint32_t pass = S().pass;
    for (size_t i = 0; i < renderers.size(); ++i) {
        SpriteRenderer* r = renderers[i];
        r->SetVisible(r->SeenIn(pass));
    }
}

// Without drawing, visibility matters only to objects with a component that hears it: those renderers,
// gathered again only when the hierarchy or the set of renderers changed.
const std::vector<SpriteRenderer*>& HeardRenderers() {
    WorldState& s = S();
    if (s.heardHierarchy != World::HierarchyVersion() ||
        s.heardRenderers != RendererRegistry::RenderersVersion()) {
        s.heard.clear();
        for (SpriteRenderer* r : RendererRegistry::Renderers())
            if (r->gameObject()->HasComponentWithHook(kHookVisibility)) s.heard.push_back(r);
        s.heardHierarchy = World::HierarchyVersion();
        s.heardRenderers = RendererRegistry::RenderersVersion();
    }
    return s.heard;
}

// Whether the world cameras paint every pixel of the frame, so the frame needs no clear of its own: one
// of them clears the whole output and draws straight into it.
bool CamerasCoverOutput() {
    for (Camera* c : Camera::All()) {
        if (!c->IsActiveAndEnabled() || !c->clearsBackground() || c->gameObject()->name() == "UICamera")
            continue;
        bool effects = false;
        for (const auto& comp : c->gameObject()->components())
            if (auto* e = dynamic_cast<PostEffect*>(comp.get()); e && e->enabled()) effects = true;
        if (!effects) return true;
    }
    return false;
}

} // namespace

void WorldRenderer::DrawCamera(Camera& cam) {
    SDL_Renderer* r = RenderDevice::Renderer();
    if (!r) return;
    WorldState& s = S();
    s.effects.clear();
    cam.gameObject()->GetComponents(s.effects);
    s.effects.erase(
        std::remove_if(s.effects.begin(), s.effects.end(), [](PostEffect* e) { return !e->enabled(); }),
        s.effects.end());
    CollectItems(cam);
    // Under a later picture that covers the whole output only visibility counts.
    if (DrawPasses::Hidden()) return;
    Texture* frame = s.effects.empty() ? nullptr : TargetTexture(0);
    if (frame) {
        SDL_SetRenderTarget(r, frame->Native());
        Clear(r, cam.clearsBackground() ? cam.backgroundColor() : Color::Clear());
    } else if (cam.clearsBackground() && !FirstItemCoversOutput(cam)) {
        const float w = static_cast<float>(Graphics::ScreenWidth()),
                    h = static_cast<float>(Graphics::ScreenHeight());
        const Vec2 c[4] = {{0, h}, {0, 0}, {w, 0}, {w, h}};
        Color bg = cam.backgroundColor();
        bg.a = 1;
        Graphics::FillQuad(c, bg);
    }
    DrawItems(cam);
    if (!frame) return;
    // Each effect reads the previous picture and writes the next; the last one writes to the screen.
    PostEffectContext context(RenderDevice::Width(), RenderDevice::Height());
    const Texture* input = frame;
    for (size_t i = 0; i < s.effects.size(); ++i) {
        const bool last = i + 1 == s.effects.size();
        Texture* output = last ? nullptr : TargetTexture(input == S().targets[0].texture.get() ? 1 : 0);
        SDL_SetRenderTarget(r, output ? output->Native() : nullptr);
        if (output) Clear(r, Color::Clear());
        try {
            s.effects[i]->Render(input, context);
        } catch (const std::exception& e) {
            Log::Error(std::string("post effect failed: ") + e.what());
        }
        input = output;
    }
    SDL_SetRenderTarget(r, nullptr);
}

void WorldRenderer::DrawCameras() {
    WorldState& s = S();
    s.cameras.clear();
    for (Camera* c : Camera::All())
        if (c->IsActiveAndEnabled() && c->gameObject()->name() != "UICamera") s.cameras.push_back(c);
    // By depth, keeping their order among equals; an insertion sort, as std::stable_sort takes a buffer
    // from the heap every frame and there are only a few cameras.
    for (size_t i = 1; i < s.cameras.size(); ++i)
        for (size_t j = i; j > 0 && s.cameras[j]->depth() < s.cameras[j - 1]->depth(); --j)
            std::swap(s.cameras[j], s.cameras[j - 1]);
    NextPass();
    for (Camera* c : s.cameras)
        DrawCamera(*c);
    ApplyVisibility(RendererRegistry::Renderers());
}

void WorldRenderer::UpdateVisibility() {
    NextPass();
    const uint32_t pass = S().pass;
    for (Camera* c : Camera::All())
        if (c->IsActiveAndEnabled() && c->gameObject()->name() != "UICamera")
            ForVisible(*c, HeardRenderers(), [pass](SpriteRenderer* r, Vec2, Vec2) { r->MarkSeen(pass); });
    // A copy: the hooks may change the hierarchy, and with it the list.
    static std::vector<SpriteRenderer*> heard;
    heard = HeardRenderers();
    ApplyVisibility(heard);
}

void WorldRenderer::InstallAutomationHooks() {
    AutomationHooks& hooks = AutomationHooks::Get();
    hooks.screenshot = [](const std::string& path) { return Graphics::Screenshot(path); };
    hooks.checkPicture = CheckPicture;
    auto previous = hooks.screenPointOf;
    hooks.screenPointOf = [previous](GameObject* go, Vec2& out) {
        auto* r = go ? go->GetComponent<SpriteRenderer>() : nullptr;
        if (!r || !r->sprite()) return previous ? previous(go, out) : false;
        Camera* cam = Camera::main();
        Vec2 min, max;
        if (!cam || !r->GetWorldBounds(min, max)) return false;
        const Vec3 s = cam->WorldToScreenPoint(Vec3{(min + max) * 0.5f});
        out = {s.x, static_cast<float>(Graphics::ScreenHeight()) - s.y};
        return out.x >= 0 && out.y >= 0 && out.x <= Graphics::ScreenWidth() &&
               out.y <= Graphics::ScreenHeight();
    };
}

bool WorldRenderer::CoversOutput() {
    return CamerasCoverOutput();
}

void WorldRenderer::ReleaseTargets() {
    for (auto& t : S().targets)
        t.texture.reset();
}

} // namespace eng
