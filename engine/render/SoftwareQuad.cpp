#include "engine/render/SoftwareQuad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/NativeTexture.h"
#include "engine/render/RenderDevice.h"

namespace eng {

namespace {

// dst = src * a + dst * (1 - a) per colour channel; alpha = a + dstA * (1 - a) (SDL's blend mode).
inline uint32_t Blend(uint32_t src, uint32_t dst) {
    const uint32_t a = src >> 24;
    if (a == 255) return src;
    if (a == 0) return dst;
    const uint32_t na = 255 - a;
    const uint32_t rb = ((src & 0xFF00FF) * a + (dst & 0xFF00FF) * na + 0x800080) >> 8 & 0xFF00FF;
    const uint32_t g = ((src & 0x00FF00) * a + (dst & 0x00FF00) * na + 0x008000) >> 8 & 0x00FF00;
    const uint32_t outA = a + (((dst >> 24) * na + 127) / 255);
    return outA << 24 | rb | g;
}

// The texel modulated by the tint (channels scaled by r/g/b/a of 0..255).
inline uint32_t Modulate(uint32_t p, uint32_t mr, uint32_t mg, uint32_t mb, uint32_t ma) {
    const uint32_t a = ((p >> 24) * ma + 127) / 255;
    const uint32_t r = ((p >> 16 & 0xFF) * mr + 127) / 255;
    const uint32_t g = ((p >> 8 & 0xFF) * mg + 127) / 255;
    const uint32_t b = ((p & 0xFF) * mb + 127) / 255;
    return a << 24 | r << 16 | g << 8 | b;
}

bool Near(Vec2 a, Vec2 b, float eps) {
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps;
}

// Narrows [lo, hi] to the x where k0 + k1 * x stays within 0..1.
void Within01(float k0, float k1, float& lo, float& hi) {
    if (std::fabs(k1) < 1e-12f) {
        if (k0 < 0 || k0 > 1) hi = lo - 1;
        return;
    }
    float a = (0 - k0) / k1, b = (1 - k0) / k1;
    if (a > b) std::swap(a, b);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
}

// The picture part a quad samples: its pixels and the texel bounds its coordinates are kept within.
struct Texels {
    const uint8_t* pixels;
    int pitch;
    int x0, x1, y0, y1;
};

// A row's walk through the picture: the texel position at its first pixel and the step per pixel, 16.16.
struct Walk {
    int64_t u, v, du, dv;
};

// One row of `n` pixels, the nearest texel of each, tinted and blended as the flags say (each kind its own
// loop, with no test of the flags per pixel).
template <bool kTinted, bool kBlended>
void Span(uint32_t* row, int n, const Texels& pic, Walk w, SDL_Color tint) {
    const uint32_t mr = tint.r, mg = tint.g, mb = tint.b, ma = tint.a;
    const uint8_t* const pixels = pic.pixels;
    const int pitch = pic.pitch, x0 = pic.x0, x1 = pic.x1, y0 = pic.y0, y1 = pic.y1;
    int64_t u = w.u, v = w.v;
    for (int i = 0; i < n; ++i, u += w.du, v += w.dv) {
        const int tx = std::clamp(static_cast<int>(u >> 16), x0, x1);
        const int ty = std::clamp(static_cast<int>(v >> 16), y0, y1);
        uint32_t p = *reinterpret_cast<const uint32_t*>(pixels + static_cast<size_t>(ty) * pitch +
                                                        static_cast<size_t>(tx) * 4);
        if constexpr (kTinted) p = Modulate(p, mr, mg, mb, ma);
        if constexpr (kBlended) {
            const uint32_t a = p >> 24;
            if (a == 255)
                row[i] = p;
            else if (a != 0)
                row[i] = Blend(p, row[i]);
        } else {
            row[i] = p;
        }
    }
}

struct Target {
    SDL_Surface* out;
    SDL_Rect area; // pixels that may be written
    Vec2 offset;   // added to the corners
    bool blend;    // blend over the output, else write the texels as they are
};

bool Raster(const Target& target, SDL_Texture* native, const Vec2 c[4], const Vec2 uv[4], SDL_Color tint) {
    SDL_Surface* out = target.out;
    // A parallelogram: opposite edges equal, in the picture too.
    if (!Near(c[0] + c[2], c[1] + c[3], 2.5f) || !Near(uv[0] + uv[2], uv[1] + uv[3], 1e-5f)) return false;
    const uint32_t* texels = nullptr;
    int pitch = 0, tw = 0, th = 0;
    if (native && !NativeTexture::Pixels(native, texels, pitch, tw, th)) return false;
    const SDL_Rect area = target.area;
    const Vec2 off = target.offset;
    // Quad point = c0 + s * A + t * B; s, t in 0..1. Inverse: (s, t) from the pixel.
    const Vec2 o{c[0].x + off.x, c[0].y + off.y};
    const Vec2 A = c[3] - c[0], B = c[1] - c[0];
    const float det = A.x * B.y - A.y * B.x;
    if (std::fabs(det) < 1e-3f) return true; // no area: nothing to draw
    const float inv = 1.0f / det;
    // s = (B.y * dx - B.x * dy) / det, t = (A.x * dy - A.y * dx) / det, with d = p - o.
    const float sdx = B.y * inv, sdy = -B.x * inv, tdx = -A.y * inv, tdy = A.x * inv;

    float minX = o.x, maxX = o.x, minY = o.y, maxY = o.y;
    for (int i = 1; i < 4; ++i) {
        const float x = c[i].x + off.x, y = c[i].y + off.y;
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
        maxY = std::max(maxY, y);
    }
    const int y0 = std::max(area.y, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(area.y + area.h, static_cast<int>(std::ceil(maxY)));
    const int xClip0 = area.x, xClip1 = area.x + area.w;

    // Texel coordinates (in texels) of (s, t), and the picture part's texel bounds.
    const Vec2 uvS = uv[3] - uv[0], uvT = uv[1] - uv[0];
    const float umin = std::min({uv[0].x, uv[1].x, uv[2].x, uv[3].x}) * static_cast<float>(tw);
    const float umax = std::max({uv[0].x, uv[1].x, uv[2].x, uv[3].x}) * static_cast<float>(tw);
    const float vmin = std::min({uv[0].y, uv[1].y, uv[2].y, uv[3].y}) * static_cast<float>(th);
    const float vmax = std::max({uv[0].y, uv[1].y, uv[2].y, uv[3].y}) * static_cast<float>(th);
    const int tx0 = std::clamp(static_cast<int>(std::floor(umin)), 0, std::max(0, tw - 1));
    const int tx1 = std::clamp(static_cast<int>(std::ceil(umax)) - 1, tx0, std::max(0, tw - 1));
    const int ty0 = std::clamp(static_cast<int>(std::floor(vmin)), 0, std::max(0, th - 1));
    const int ty1 = std::clamp(static_cast<int>(std::ceil(vmax)) - 1, ty0, std::max(0, th - 1));

    const uint32_t mr = tint.r, mg = tint.g, mb = tint.b, ma = tint.a;
    const bool plainTint = mr == 255 && mg == 255 && mb == 255 && ma == 255;
    const uint32_t fill = Modulate(0xFFFFFFFFu, mr, mg, mb, ma);

    const Texels pic{reinterpret_cast<const uint8_t*>(texels), pitch, tx0, tx1, ty0, ty1};
    if (SDL_MUSTLOCK(out) && SDL_LockSurface(out) != 0) return false;
    const bool blend = target.blend;
    auto* base = static_cast<uint8_t*>(out->pixels);
    for (int y = y0; y < y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f - o.y;
        // s and t along this row, as functions of the pixel's x: k0 + k1 * x.
        const float s0 = sdy * py - sdx * o.x, t0 = tdy * py - tdx * o.x;
        float lo = static_cast<float>(xClip0) + 0.5f, hi = static_cast<float>(xClip1) - 0.5f;
        Within01(s0, sdx, lo, hi);
        Within01(t0, tdx, lo, hi);
        if (hi < lo) continue;
        const int xa = std::max(xClip0, static_cast<int>(std::ceil(lo - 0.5f)));
        const int xb = std::min(xClip1 - 1, static_cast<int>(std::floor(hi - 0.5f)));
        auto* row = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(y) * out->pitch);
        if (!texels) {
            for (int x = xa; x <= xb; ++x)
                row[x] = blend ? Blend(fill, row[x]) : fill;
            continue;
        }
        // Texel position at the first pixel and its step per pixel, in 16.16 fixed point.
        const float px = static_cast<float>(xa) + 0.5f;
        const float s = s0 + sdx * px, t = t0 + tdx * px;
        const float u = (uv[0].x + uvS.x * s + uvT.x * t) * static_cast<float>(tw);
        const float v = (uv[0].y + uvS.y * s + uvT.y * t) * static_cast<float>(th);
        const float du = (uvS.x * sdx + uvT.x * tdx) * static_cast<float>(tw);
        const float dv = (uvS.y * sdx + uvT.y * tdx) * static_cast<float>(th);
        const Walk walk{static_cast<int64_t>(std::llround(u * 65536.0f)),
                        static_cast<int64_t>(std::llround(v * 65536.0f)),
                        static_cast<int64_t>(std::llround(du * 65536.0f)),
                        static_cast<int64_t>(std::llround(dv * 65536.0f))};
        if (plainTint) {
            if (blend)
                Span<false, true>(row + xa, xb - xa + 1, pic, walk, tint);
            else
                Span<false, false>(row + xa, xb - xa + 1, pic, walk, tint);
        } else {
            if (blend)
                Span<true, true>(row + xa, xb - xa + 1, pic, walk, tint);
            else
                Span<true, false>(row + xa, xb - xa + 1, pic, walk, tint);
        }
    }
    if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
    return true;
}

} // namespace

bool SoftwareQuad::Draw(SDL_Texture* native, const Vec2 c[4], const Vec2 uv[4], SDL_Color tint) {
    SDL_Renderer* r = RenderDevice::Renderer();
    SDL_Surface* out = RenderDevice::Surface();
    if (!r || !out || out->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_GetRenderTarget(r)) return false;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(r, &sx, &sy);
    if (sx != 1 || sy != 1) return false;
    SDL_Rect viewport{}, clip{};
    SDL_RenderGetViewport(r, &viewport);
    SDL_Rect area = viewport;
    if (SDL_RenderIsClipEnabled(r)) {
        SDL_RenderGetClipRect(r, &clip);
        clip.x += viewport.x;
        clip.y += viewport.y;
        if (!SDL_IntersectRect(&area, &clip, &area)) return true;
    }
    const SDL_Rect whole{0, 0, out->w, out->h};
    if (!SDL_IntersectRect(&area, &whole, &area)) return true;
    SDL_RenderFlush(r); // what the renderer queued lies below this quad
    const Target target{out, area, {static_cast<float>(viewport.x), static_cast<float>(viewport.y)}, true};
    // The renderer's triangles put their corners on whole pixels; so do these, to draw the same picture.
    Vec2 snapped[4];
    for (int i = 0; i < 4; ++i)
        snapped[i] = {static_cast<float>(static_cast<int>(c[i].x)),
                      static_cast<float>(static_cast<int>(c[i].y))};
    return Raster(target, native, snapped, uv, tint);
}

bool SoftwareQuad::DrawInto(SDL_Surface* out, SDL_Texture* native, const Vec2 c[4], const Vec2 uv[4]) {
    if (!out || out->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    const Target target{out, {0, 0, out->w, out->h}, {0, 0}, false};
    return Raster(target, native, c, uv, SDL_Color{255, 255, 255, 255});
}

} // namespace eng
