#include "engine/render/Graphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPasses.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SoftwareCopyCache.h"
#include "engine/render/SoftwareQuad.h"
#include "engine/render/SoftwareScaledCopy.h"

namespace eng {

namespace {

SDL_Color ToSdl(Color c) {
    // Clamping first keeps the value within a byte: 0.5 becomes lround(127.5) = 128, and 1.7
    // becomes 255.
    auto b = [](float v) { return static_cast<Uint8>(std::lround(mathf::Clamp01(v) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Reused every call: drawing allocates nothing once these have grown.
std::vector<SDL_Vertex>& VertexBuffer() {
    static std::vector<SDL_Vertex> v;
    return v;
}
std::vector<int>& IndexBuffer() {
    static std::vector<int> i;
    return i;
}

void Submit(const Texture* texture, const SDL_Vertex* v, int n, const int* idx, int ni) {
    SDL_Renderer* r = RenderDevice::Renderer();
    if (!r || n <= 0 || DrawPasses::Hidden()) return;
    SDL_Texture* native = nullptr;
    if (texture) {
        native = texture->Native();
        if (!native) return; // a picture that failed to load draws nothing (logged once)
        // The blend mode is stored in the texture, and CopyAsRect may have left it at
        // SDL_BLENDMODE_NONE.
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(r, native, v, n, idx, ni);
}

constexpr float kWholeSlack = 1.0f / 64; // a size this close above a whole one is that whole one

// The whole pixels a rectangle covers: its corner and its size are rounded each on their own, so that
// its drawn size follows its size alone, not where it stands (a moving picture keeps one size, and the
// one copy of it at that size). The size is rounded up, but not for the float error of a whole size
// (a 64-pixel picture stays 64): rectangles side by side then never leave a gap between them; they
// overlap by at most a pixel.
SDL_FRect WholePixels(float x, float y, float w, float h) {
    auto size = [](float v) { return std::max(0.0f, std::ceil(v - kWholeSlack)); };
    return {std::floor(x), std::floor(y), size(w), size(h)};
}

// The texels from..to (0..1) of a picture `texels` wide, drawn `drawnPx` wide (`drawn` whole pixels).
// Drawn at the picture's own scale (a bar filled part way), the part takes as many texels as it covers
// pixels: a 1:1 copy, never resampled by a pixel.
void SourceSpan(float from, float to, int texels, float drawnPx, int drawn, int& at, int& size) {
    const float exact = (to - from) * static_cast<float>(texels);
    at = static_cast<int>(std::lround(from * static_cast<float>(texels)));
    size = static_cast<int>(std::lround(exact));
    if (std::fabs(exact - drawnPx) < kWholeSlack && drawn <= texels) {
        size = drawn;
        at = std::clamp(at, 0, texels - drawn);
    }
}

// Axis-aligned quads go through the renderer's rectangle copy, which the software renderer does far
// faster than triangles.
bool CopyAsRect(const Texture* texture, const Vec2 c[4], const Vec2 uv[4], SDL_Color col) {
    if (c[0].x != c[1].x || c[2].x != c[3].x || c[1].y != c[2].y || c[0].y != c[3].y) return false;
    if (uv[0].x != uv[1].x || uv[2].x != uv[3].x || uv[1].y != uv[2].y || uv[0].y != uv[3].y) return false;
    SDL_Renderer* r = RenderDevice::Renderer();
    const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
    const float y0 = std::min(c[1].y, c[0].y), y1 = std::max(c[1].y, c[0].y);
    const SDL_FRect dst = WholePixels(x0, y0, x1 - x0, y1 - y0);
    if (dst.w <= 0 || dst.h <= 0) return true;
    if (!texture) {
        // An opaque fill replaces the pixels: a plain fill, no blending.
        SDL_SetRenderDrawBlendMode(r, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, col.r, col.g, col.b, col.a);
        SDL_RenderFillRectF(r, &dst);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        return true;
    }
    SDL_Texture* native = texture->Native();
    if (!native) return true;
    int tw = 0, th = 0;
    SDL_QueryTexture(native, nullptr, nullptr, &tw, &th);
    // Which texture edge lands on the quad's left and top tells the mirroring.
    const bool leftIsU0 = (c[0].x <= c[2].x) == (uv[0].x <= uv[2].x);
    const bool topIsV0 = (c[1].y <= c[0].y) == (uv[1].y <= uv[0].y);
    const float u0 = std::min(uv[0].x, uv[2].x), u1 = std::max(uv[0].x, uv[2].x);
    const float v0 = std::min(uv[1].y, uv[0].y), v1 = std::max(uv[1].y, uv[0].y);
    SDL_Rect src{};
    SourceSpan(u0, u1, tw, x1 - x0, static_cast<int>(dst.w), src.x, src.w);
    SourceSpan(v0, v1, th, y1 - y0, static_cast<int>(dst.h), src.y, src.h);
    if (src.w <= 0 || src.h <= 0) return true;
    // Opaque pictures drawn untinted replace what is under them.
    const SDL_BlendMode blend = texture->Opaque() && col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    const int flip = (leftIsU0 ? 0 : SDL_FLIP_HORIZONTAL) | (topIsV0 ? 0 : SDL_FLIP_VERTICAL);
    if (SoftwareCopyCache::Copy(*texture, native, src, dst, flip, col)) return true;
    if (SoftwareScaledCopy::Copy(native, src, dst, flip, col, blend)) return true;
    // Set only for SDL's own copy: a change of these makes SDL prepare the picture's copy again.
    SDL_SetTextureColorMod(native, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(native, col.a);
    SDL_SetTextureBlendMode(native, blend);
    SDL_RenderCopyExF(r, native, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return true;
}

// True when no corner of the quad reaches into the output: it covers none of its pixels.
bool OffScreen(const Vec2 c[4]) {
    const float w = static_cast<float>(RenderDevice::Width()), h = static_cast<float>(RenderDevice::Height());
    const float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}),
                x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
                y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    // Compares the bounding box with the output. A quad ending exactly at x = 0 is outside, while
    // a rotated one near a corner of the output may be kept though it touches no pixel.
    return x1 <= 0 || y1 <= 0 || x0 >= w || y0 >= h;
}

void QuadWith(const Texture* texture, const Vec2 c[4], const Vec2 uv[4], Color tint) {
    SDL_Color col = ToSdl(tint);
    // Alpha is tested after rounding, so a tint below about 0.002 is dropped as well. This comes
    // before the recording, which keeps invisible quads out of the DrawList.
    if (col.a == 0 || DrawPasses::Hidden() || OffScreen(c)) return;
    if (DrawList::Recording())
        DrawList::Add({texture, {c[0], c[1], c[2], c[3]}, {uv[0], uv[1], uv[2], uv[3]}, tint});
    if (CopyAsRect(texture, c, uv, col)) return;
    // Quads that get here are turned or skewed, in their corners or their texture coordinates.
    // SoftwareQuad may decline one with false, and then the triangles below draw it.
    if (RenderDevice::IsSoftware()) {
        SDL_Texture* native = texture ? texture->Native() : nullptr;
        if (texture && !native) return;
        if (SoftwareQuad::Draw(native, c, uv, col)) return;
    }
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = {{c[i].x, c[i].y}, col, {uv[i].x, uv[i].y}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    Submit(texture, v, 4, idx, 6);
}

// Texture coordinates of a sprite's corners (bottom-left, top-left, top-right, bottom-right).
void SpriteUv(const Sprite* sprite, bool flipX, bool flipY, Vec2 out[4]) {
    Rect uv = sprite->uv();
    float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height; // v0 = top
    // Mirroring swaps texture coordinates and leaves the corners alone, so the pixels covered stay
    // the same.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    out[0] = {u0, v1};
    out[1] = {u0, v0};
    out[2] = {u1, v0};
    out[3] = {u1, v1};
}

// A point of the quad by its local 0..1 coordinates (s along the bottom edge, t up the left edge).
struct QuadFrame {
    // The axes are whole edges, not unit vectors: s = 1 lands on the opposite edge. Position and
    // texture coordinates use the same s and t, so a part cut from the quad keeps its part of the
    // picture.
    Vec2 origin, sAxis, tAxis;
    Vec2 uvOrigin, uvS, uvT;
    Vec2 At(float s, float t) const { return origin + sAxis * s + tAxis * t; }
    Vec2 UvAt(float s, float t) const { return uvOrigin + uvS * s + uvT * t; }
};

QuadFrame FrameOf(const Vec2 c[4], const Vec2 uv[4]) {
    // Corner 2 is not read: At(1, 1) is the origin plus both axes, so the quad is taken to be a
    // parallelogram.
    return {c[0], c[3] - c[0], c[1] - c[0], uv[0], uv[3] - uv[0], uv[1] - uv[0]};
}

// Draws a pie-shaped part of the quad as a fan of triangles around its centre. The outline holds
// the start point, the corners of the square that the sweep passes, and the end point.
// DrawSpriteFilled calls it only for amounts between 0 and 1, both excluded.
void DrawRadial(const Texture* texture, const QuadFrame& f, Color tint, float amount, int origin,
                bool clockwise) {
    // Angles in the quad's local frame (s right, t up), from the centre; origin 0 points down.
    static const float startAngles[4] = {-90, 0, 90, 180};
    // Wraps any origin into 0 to 3, negative ones too: -1 gives (-1 + 4) % 4 = 3.
    const float start = startAngles[((origin % 4) + 4) % 4];
    const float sweep = 360.0f * amount * (clockwise ? -1.0f : 1.0f);
    // Follows an angle from the centre to the edge of the unit square by scaling the larger of
    // cosine and sine to 0.5. At 0 degrees this gives (1, 0.5); at 45 degrees k is about 0.707 and
    // the point is the corner (1, 1).
    auto boundary = [](float deg) {
        float a = deg * kDeg2Rad, cs = std::cos(a), sn = std::sin(a);
        float k = 0.5f / std::max(std::fabs(cs), std::fabs(sn));
        return Vec2{0.5f + cs * k, 0.5f + sn * k};
    };
    // Six points at most are used: the start, up to four corners and the end, as the sweep stays
    // below a full turn.
    Vec2 pts[8];
    int count = 0;
    pts[count++] = boundary(start);
    // The corners (45, 135, 225, 315 degrees) the sweep passes keep the fan's outline on the square.
    const float end = start + sweep;
    const float step = clockwise ? -90.0f : 90.0f;
    // The first corner past the start in the direction of the sweep. From -90 degrees, (start -
    // 45) / 90 is -1.5: clockwise gives -1 * 90 - 45 = -135, counter-clockwise -2 * 90 + 135 =
    // -45.
    float corner = clockwise ? std::ceil((start - 45) / 90.0f) * 90.0f - 45
                             : std::floor((start - 45) / 90.0f) * 90.0f + 135;
    for (; clockwise ? corner > end : corner < end; corner += step)
        if (corner != start) pts[count++] = boundary(corner);
    // Half a turn counter-clockwise from -90 gives the points at -90, -45, 45 and 90 degrees,
    // which outline the right half of the quad.
    pts[count++] = boundary(end);
    SDL_Color col = ToSdl(tint);
    auto& v = VertexBuffer();
    auto& idx = IndexBuffer();
    v.clear();
    idx.clear();
    auto vert = [&](Vec2 st) {
        Vec2 p = f.At(st.x, st.y), uv = f.UvAt(st.x, st.y);
        v.push_back({{p.x, p.y}, col, {uv.x, uv.y}});
    };
    vert({0.5f, 0.5f});
    for (int i = 0; i < count; ++i)
        vert(pts[i]);
    // Every triangle starts at vertex 0, the centre. The four outline points of a half turn make
    // five vertices and the triangles 0-1-2, 0-2-3 and 0-3-4.
    for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) {
        idx.push_back(0);
        idx.push_back(i);
        idx.push_back(i + 1);
    }
    Submit(texture, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

} // namespace

int Graphics::AddDrawPass(int order, std::function<void()> pass) {
    return DrawPasses::Add(order, std::move(pass));
}

int Graphics::AddDrawPass(int order, std::function<void()> pass, std::function<bool()> coversOutput) {
    return DrawPasses::Add(order, std::move(pass), std::move(coversOutput));
}

bool Graphics::QuadCoversOutput(const Vec2 c[4]) {
    // A turned quad answers false even when it would cover the output; the cost is only a clear
    // that was not needed.
    if (c[0].x != c[1].x || c[2].x != c[3].x || c[1].y != c[2].y || c[0].y != c[3].y) return false;
    const float w = static_cast<float>(ScreenWidth()), h = static_cast<float>(ScreenHeight());
    // The renderer cuts the rectangle to whole pixels.
    const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
    const float y0 = std::min(c[0].y, c[1].y), y1 = std::max(c[0].y, c[1].y);
    // Position and size are rounded down separately, so the answer leans towards false. On an
    // output 800 wide, x from -0.5 to 800.2 gives floor(800.7) + floor(-0.5) = 799, which is not
    // enough.
    return x0 <= 0 && y0 <= 0 && std::floor(x1 - x0) + std::floor(x0) >= w &&
           std::floor(y1 - y0) + std::floor(y0) >= h;
}

void Graphics::RemoveDrawPass(int id) {
    DrawPasses::Remove(id);
}

void Graphics::DrawQuad(const Texture* texture, Rect uv01, const Vec2 cornersPx[4], Color tint) {
    if (!RenderDevice::Renderer()) return;
    const float u0 = uv01.x, u1 = uv01.x + uv01.width, v0 = uv01.y, v1 = uv01.y + uv01.height;
    // The y of uv01 is the top edge of the picture, so the bottom corners 0 and 3 get v1.
    const Vec2 uv[4] = {{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}};
    QuadWith(texture, cornersPx, uv, tint);
}

void Graphics::DrawSprite(const Sprite* sprite, const Vec2 cornersPx[4], Color tint, bool flipX, bool flipY) {
    if (!sprite || !RenderDevice::Renderer()) return;
    Vec2 uv[4];
    SpriteUv(sprite, flipX, flipY, uv);
    QuadWith(sprite->texture, cornersPx, uv, tint);
}

void Graphics::DrawSpriteFilled(const Sprite* sprite, const Vec2 cornersPx[4], Color tint, FillMethod method,
                                float amount, int origin, bool clockwise) {
    if (!RenderDevice::Renderer()) return;
    amount = mathf::Clamp01(amount);
    if (amount <= 0) return;
    // Without a sprite the fill is a plain colour, and these coordinates only fill the frame's
    // fields.
    Vec2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    if (sprite) SpriteUv(sprite, false, false, uv);
    const Texture* texture = sprite ? sprite->texture : nullptr;
    QuadFrame f = FrameOf(cornersPx, uv);
    if (method == FillMethod::Radial360) {
        // A full turn is the whole quad, so it goes the way of a plain one, where the rectangle
        // copy can take it.
        if (amount >= 1) {
            QuadWith(texture, cornersPx, uv, tint);
            return;
        }
        DrawRadial(texture, f, tint, amount, origin, clockwise);
        return;
    }
    float s0 = 0, s1 = 1, t0 = 0, t1 = 1;
    // Origin 1 fills from the right or the top, other values from the left or the bottom. The
    // picture is cut off, not squeezed: amount 0.25 with origin 1 keeps s from 0.75 to 1 for the
    // corners and the texture coordinates alike.
    if (method == FillMethod::Horizontal) {
        if (origin == 1)
            s0 = 1 - amount;
        else
            s1 = amount;
    } else {
        if (origin == 1)
            t0 = 1 - amount;
        else
            t1 = amount;
    }
    const Vec2 c[4] = {f.At(s0, t0), f.At(s0, t1), f.At(s1, t1), f.At(s1, t0)};
    const Vec2 u[4] = {f.UvAt(s0, t0), f.UvAt(s0, t1), f.UvAt(s1, t1), f.UvAt(s1, t0)};
    QuadWith(texture, c, u, tint);
}

void Graphics::FillQuad(const Vec2 cornersPx[4], Color color) {
    if (!RenderDevice::Renderer()) return;
    // No texture reads these, but being all equal they pass the alignment test in CopyAsRect, so
    // upright fills become rectangle fills.
    static const Vec2 uv[4] = {};
    QuadWith(nullptr, cornersPx, uv, color);
}

void Graphics::DrawLine(Vec2 fromPx, Vec2 toPx, Color color, float widthPx) {
    if (!RenderDevice::Renderer()) return;
    Vec2 d = (toPx - fromPx).Normalized();
    // Without a direction there is no normal to widen the line along, so nothing is drawn.
    if (d == Vec2{}) return;
    // Half the width goes to each side, and widths below 1 pixel count as 1. From (0, 0) to (10,
    // 0) with width 4, n is (0, 2) and the corners are (0, -2), (0, 2), (10, 2) and (10, -2).
    Vec2 n = Vec2{-d.y, d.x} * (std::max(widthPx, 1.0f) * 0.5f);
    const Vec2 c[4] = {fromPx - n, fromPx + n, toPx + n, toPx - n};
    FillQuad(c, color);
}

void Graphics::DrawMesh(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                        int indexCount) {
    if (!RenderDevice::Renderer() || vertexCount <= 0) return;
    auto& v = VertexBuffer();
    v.resize(static_cast<size_t>(vertexCount));
    // SDL's software triangles sample the texel at uv * size without clamping, so a coordinate of 1
    // reads one column (or one row, past the picture's last byte) beyond the pixels: texture
    // coordinates are kept within the centres of the outermost texels.
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (texture && texture->width() > 0 && texture->height() > 0) {
        // For a picture 64 texels wide, u is kept between 0.5 / 64 = 0.0078125 and 0.9921875.
        u0 = 0.5f / static_cast<float>(texture->width());
        v0 = 0.5f / static_cast<float>(texture->height());
        u1 = 1 - u0;
        v1 = 1 - v0;
    }
    for (int i = 0; i < vertexCount; ++i)
        v[i] = {{vertices[i].position.x, vertices[i].position.y},
                ToSdl(vertices[i].color),
                {std::clamp(vertices[i].uv.x, u0, u1), std::clamp(vertices[i].uv.y, v0, v1)}};
    Submit(texture, v.data(), vertexCount, indices, indexCount);
}

int Graphics::ScreenWidth() {
    return RenderDevice::Width();
}

int Graphics::ScreenHeight() {
    return RenderDevice::Height();
}

// The clip lasts until ClearClip or the end of the running pass, when RenderFrame resets it.
void Graphics::SetClip(float x, float y, float width, float height) {
    if (SDL_Renderer* r = RenderDevice::Renderer()) {
        SDL_Rect rect{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)),
                      static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
        SDL_RenderSetClipRect(r, &rect);
    }
}

void Graphics::ClearClip() {
    if (SDL_Renderer* r = RenderDevice::Renderer()) SDL_RenderSetClipRect(r, nullptr);
}

bool Graphics::IsDrawing() {
    return RenderDevice::Renderer() != nullptr;
}

namespace {
// While set, ReadFrame opens a missing output by itself and draws a new frame for each read.
bool drawOnDemand = false;
}

void Graphics::SetDrawOnDemand(bool onDemand) {
    drawOnDemand = onDemand;
}

bool Graphics::ReadFrame(Picture& out, const std::string& purpose) {
    if (!RenderDevice::Renderer() && drawOnDemand)
        RenderDevice::OpenOffscreen(Platform::ScreenWidth(), Platform::ScreenHeight());
    if (!RenderDevice::Renderer()) {
        Log::Warning(purpose + ": nothing is drawn in this run");
        return false;
    }
    // A window's back buffer is undefined after presenting, so draw the frame again; a drawing surface
    // (and a window it is presented into) still holds the last frame, unless frames are drawn on demand.
    if (!RenderDevice::Surface() || drawOnDemand) DrawPasses::RenderFrame(false);
    out.width = RenderDevice::Width();
    out.height = RenderDevice::Height();
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    if (!RenderDevice::ReadPixels(out.pixels.data(), out.width * 4)) {
        Log::Warning(purpose + ": cannot read the frame (" + SDL_GetError() + ")");
        return false;
    }
    return true;
}

bool Graphics::Screenshot(const std::string& pngPath) {
    Picture frame;
    if (!ReadFrame(frame, "screenshot " + pngPath)) return false;
    std::string error;
    if (!SavePictureSpent(pngPath, frame, error)) {
        Log::Warning("screenshot " + error);
        return false;
    }
    return true;
}

} // namespace eng
