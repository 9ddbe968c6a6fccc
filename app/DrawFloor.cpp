/*
 * Measures how much a drawn frame costs beyond the least SDL work that its draw calls need. One
 * frame's calls are recorded, and a DrawFloor turns them into a flat list of clears, plain fills
 * and 1:1 copies of pictures rendered beforehand, so that replaying it does no scaling or
 * rotating. MeasureDrawFloor times the engine's frame and this replay in turn and reports the
 * median of each. The copies are textures of the engine's renderer, so a floor must be built and
 * destroyed while that renderer exists.
 */
#include "app/DrawFloor.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/DrawPasses.h"
#include "engine/render/NativeTexture.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SoftwareCopyCache.h"
#include "engine/render/SoftwareQuad.h"
#include "engine/render/Texture.h"

// One step of the replay: a clear if `clear` is set, else a copy, else a fill. Items are plain
// values and do not free `copy`; the DrawFloor holding them does. Replay reads `blend` and `color`
// for fills, while a copy carries both in its texture.
struct DrawFloor::Item {
    bool clear = false;
    SDL_Texture* copy = nullptr; // nullptr: a plain fill of `rect`
    SDL_Rect rect{};
    SDL_Color color{};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
};

namespace {

// Clamps before scaling, so a tint of 1.2 becomes 255 instead of wrapping round; 0.5 gives 127.5,
// rounded to 128.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Expects the corners in order round the quad, the first two sharing an x. (0,0), (0,10), (20,10),
// (20,0) passes; the same rectangle started one corner later does not, and is treated like a
// turned quad.
bool AxisAligned(const eng::DrawCall& c) {
    const eng::Vec2* p = c.corners;
    return p[0].x == p[1].x && p[2].x == p[3].x && p[1].y == p[2].y && p[0].y == p[3].y;
}

// With each corner on a whole pixel there are no partly covered edges, so the bounding rectangle
// is exactly the quad.
bool Integral(const eng::DrawCall& c) {
    for (const eng::Vec2& p : c.corners)
        if (p.x != std::floor(p.x) || p.y != std::floor(p.y)) return false;
    return true;
}

} // namespace

// Turns each call into at most one item, in drawing order, and adds up the pixels touched in units
// of one full screen. Without a renderer the list stays empty.
DrawFloor::DrawFloor(const std::vector<eng::DrawCall>& calls) {
    SDL_Renderer* r = eng::RenderDevice::Renderer();
    if (!r) return;
    const double screen = static_cast<double>(eng::RenderDevice::Width()) * eng::RenderDevice::Height();
    const SDL_Rect output{0, 0, eng::RenderDevice::Width(), eng::RenderDevice::Height()};
    for (const eng::DrawCall& c : calls) {
        Item item;
        if (c.clear) {
            item.clear = true;
            item.color = {Byte(c.tint.r), Byte(c.tint.g), Byte(c.tint.b), 255};
            _screens += 1;
            _items.push_back(item);
            continue;
        }
        float x0 = c.corners[0].x, x1 = x0, y0 = c.corners[0].y, y1 = y0;
        for (const eng::Vec2& p : c.corners)
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        // Rounds outwards to whole pixels: x from 10.3 to 20.6 gives a left edge of 10 and a width
        // of 21 - 10 = 11.
        item.rect = {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                     static_cast<int>(std::ceil(x1) - std::floor(x0)),
                     static_cast<int>(std::ceil(y1) - std::floor(y0))};
        if (item.rect.w <= 0 || item.rect.h <= 0) continue;
        item.color = {Byte(c.tint.r), Byte(c.tint.g), Byte(c.tint.b), Byte(c.tint.a)};
        SDL_Rect shown{};
        const bool visible = SDL_IntersectRect(&item.rect, &output, &shown);
        // Only the part inside the output counts: a screen-sized quad pushed half off the side
        // adds 0.5.
        if (visible) _screens += static_cast<double>(shown.w) * shown.h / screen;
        const bool plainRect = AxisAligned(c) && Integral(c);
        SDL_Texture* source = c.texture ? c.texture->Native() : nullptr;
        // After this line a null `source` means that the call had no texture at all.
        if (c.texture && !source) continue;
        if (!source && plainRect) {
            // A fill with full alpha replaces what is below it, so it can skip the blending.
            item.blend = item.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
            _items.push_back(item);
            continue;
        }
        // The quad drawn once, untinted and unblended, into a copy of its own pixel size, cut to the
        // part inside the output (a 1:1 copy of a larger one would blit just that part).
        if (!visible) continue;
        item.rect = shown;
        SDL_Surface* pixels =
            SDL_CreateRGBSurfaceWithFormat(0, item.rect.w, item.rect.h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!pixels) continue;
        // A textured copy starts fully transparent, since a turned quad leaves parts of its
        // rectangle uncovered. An untextured one is white, which the colour modulation below turns
        // into the tint.
        SDL_FillRect(pixels, nullptr, source ? 0 : 0xFFFFFFFFu);
        eng::Vec2 at[4];
        // Moves the corners into the copy's own coordinates. A corner at -50 on a quad cut at 0
        // stays at -50, so the visible part still shows the right piece of the picture.
        for (int i = 0; i < 4; ++i)
            at[i] = {c.corners[i].x - static_cast<float>(item.rect.x),
                     c.corners[i].y - static_cast<float>(item.rect.y)};
        if (source) eng::SoftwareQuad::DrawInto(pixels, source, at, c.uv);
        bool unusedOpaque = false;
        item.copy = eng::NativeTexture::FromSurface(pixels, unusedOpaque);
        SDL_FreeSurface(pixels);
        if (!item.copy) continue;
        // Blending is dropped only if no pixel can be see-through: no uncovered corners, an opaque
        // texture and a full tint alpha.
        const bool opaque = plainRect && (!c.texture || c.texture->Opaque()) && item.color.a == 255;
        item.blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        // Blend mode and tint are kept by the texture, so they are set once here and Replay needs
        // a single SDL call per copy.
        SDL_SetTextureBlendMode(item.copy, item.blend);
        SDL_SetTextureColorMod(item.copy, item.color.r, item.color.g, item.color.b);
        SDL_SetTextureAlphaMod(item.copy, item.color.a);
        _items.push_back(item);
    }
    // Runs whatever SDL still has queued, so that it does not fall into the first timed replay.
    SDL_RenderFlush(r);
}

DrawFloor::~DrawFloor() {
    // Destroying an SDL renderer destroys its textures too, so once it is gone the pointers must
    // not be used.
    if (!eng::RenderDevice::Renderer()) return;
    for (Item& item : _items)
        if (item.copy) SDL_DestroyTexture(item.copy);
}

int DrawFloor::draws() const {
    return static_cast<int>(_items.size());
}

// Keeps the order of the recorded calls, since later items paint over earlier ones.
void DrawFloor::Replay() const {
    SDL_Renderer* r = eng::RenderDevice::Renderer();
    if (!r) return;
    for (const Item& item : _items) {
        if (item.clear) {
            SDL_SetRenderDrawColor(r, item.color.r, item.color.g, item.color.b, 255);
            SDL_RenderClear(r);
        } else if (item.copy) {
            SDL_RenderCopy(r, item.copy, nullptr, &item.rect);
        } else {
            SDL_SetRenderDrawBlendMode(r, item.blend);
            SDL_SetRenderDrawColor(r, item.color.r, item.color.g, item.color.b, item.color.a);
            SDL_RenderFillRect(r, &item.rect);
        }
    }
    // A fill may have left the renderer with blending off; this keeps that from reaching whatever
    // is drawn next.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    // SDL batches its commands, so without the flush the caller would time only their queueing.
    // The engine's frames are flushed inside their timing for the same reason.
    SDL_RenderFlush(r);
}

DrawFigures MeasureDrawFloor(int repeats) {
    using Clock = std::chrono::steady_clock;
    DrawFigures f;
    if (!eng::RenderDevice::Renderer()) return f;
    eng::DrawList::Record(true);
    eng::DrawPasses::RenderFrame(false);
    eng::DrawList::Record(false);
    // Keeps its own list, as every block below builds its floor from the same recorded frame.
    const std::vector<eng::DrawCall> calls = eng::DrawList::Calls();
    // Interleaved in short blocks, so that the game's copies and the floor's are never held at once (the
    // yardstick's memory is its own, not on top of the game's): the engine's frames with its copies made
    // again (a first frame sees each size, the next makes its copy; neither is timed), then the copies
    // freed and the floor made and replayed as many times.
    constexpr int kBlock = 3;
    std::vector<double> engine, bare;
    for (int done = 0; done < repeats; done += kBlock) {
        // The last block may be shorter: 7 repeats run as 3, 3 and 1.
        const int n = std::min(kBlock, repeats - done);
        for (int i = 0; i < 2; ++i)
            eng::DrawPasses::RenderFrame(false);
        for (int i = 0; i < n; ++i) {
            auto t0 = Clock::now();
            eng::DrawPasses::RenderFrame(false);
            SDL_RenderFlush(eng::RenderDevice::Renderer());
            engine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
        eng::SoftwareCopyCache::Clear();
        // Lives for one pass of the loop, so its copies are freed before the engine makes its own
        // again.
        DrawFloor floor(calls);
        f.draws = floor.draws();
        f.screens = floor.screens();
        for (int i = 0; i < n; ++i) {
            auto t0 = Clock::now();
            floor.Replay();
            bare.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
    }
    auto median = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        // Takes the middle sample, index 7 of 15, so that a single slow frame does not shift the
        // figure; with no repeats the result is 0.
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    f.engineMs = median(engine);
    f.floorMs = median(bare);
    return f;
}
