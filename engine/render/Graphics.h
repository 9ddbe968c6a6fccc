#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace eng {

struct Picture;

/// One vertex of a triangle mesh: position in window pixels (top-left origin), texture coordinate 0..1
/// (top-left origin), colour.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color = Color::White();
};

/// How DrawSpriteFilled cuts the sprite.
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// Immediate drawing in window pixels (TOP-LEFT origin, y down). Corners of quads are given as
/// bottom-left, top-left, top-right, bottom-right. Drawing calls are valid inside draw passes (and post
/// effects); elsewhere, or when drawing is off (headless --no-render), they do nothing.
/// Measuring text works at any time.
class Graphics {
public:
    /// Adds a pass drawn every frame in ascending `order` (world cameras 0, UI 100, overlays 200+);
    /// returns an id for RemoveDrawPass.
    static int AddDrawPass(int order, std::function<void()> pass);
    /// The same with a test, asked before each frame, whether the pass will paint every pixel of the output
    /// with opaque colour: what earlier passes would draw under it is then not drawn.
    static int AddDrawPass(int order, std::function<void()> pass, std::function<bool()> coversOutput);
    /// Removes a pass added before; unknown ids are ignored.
    static void RemoveDrawPass(int id);

    /// Draws the `uv01` part of a texture (0..1, top-left origin) onto the quad, tinted.
    static void DrawQuad(const Texture* texture, Rect uv01, const Vec2 cornersPx[4], Color tint);
    /// Draws a sprite onto the quad; flips mirror it inside the quad.
    static void DrawSprite(const Sprite* sprite, const Vec2 cornersPx[4], Color tint, bool flipX = false,
                           bool flipY = false);
    /// Draws the `amount` (0..1) part of a sprite. Horizontal: origin 0 = from the left, 1 = from the right.
    /// Vertical: 0 = from the bottom, 1 = from the top. Radial360: origin 0 bottom, 1 right, 2 top, 3 left,
    /// sweeping clockwise or not.
    static void DrawSpriteFilled(const Sprite* sprite, const Vec2 cornersPx[4], Color tint, FillMethod method,
                                 float amount, int origin = 0, bool clockwise = true);
    /// Fills the quad with a colour.
    static void FillQuad(const Vec2 cornersPx[4], Color color);
    /// Draws a line `widthPx` wide.
    static void DrawLine(Vec2 fromPx, Vec2 toPx, Color color, float widthPx = 1);
    /// Draws a triangle mesh (texture may be nullptr for plain colours); indices pick vertices by three.
    static void DrawMesh(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                         int indexCount);

    /// Draws text inside the box given by its corners; hAlign -1 left, 0 centre, 1 right; vAlign -1 bottom,
    /// 0 middle, 1 top. With `wrap`, lines break at spaces (or between CJK characters) to fit the box
    /// width; explicit "\n" always breaks. Text outside the box is not cut.
    static void DrawText(const std::string& utf8, float fontPx, Color color, const Vec2 cornersPx[4],
                         int hAlign, int vAlign, bool wrap);
    /// The size in pixels the text takes at `fontPx`; with `wrapWidthPx` > 0 lines are broken to that width.
    static Vec2 MeasureText(const std::string& utf8, float fontPx, float wrapWidthPx = 0);

    /// True when an axis-aligned quad, as the renderer cuts it to whole pixels, covers every pixel of the
    /// output.
    static bool QuadCoversOutput(const Vec2 cornersPx[4]);

    /// Window drawable size in pixels (render target size when drawing offscreen).
    static int ScreenWidth();
    static int ScreenHeight();

    /// Limits drawing to a window-pixel rectangle (x, y = top-left corner) until ClearClip.
    static void SetClip(float x, float y, float width, float height);
    static void ClearClip();

    /// Saves the current frame as a PNG; false (logged) when drawing is off or the file cannot be written.
    static bool Screenshot(const std::string& pngPath);
    /// Reads the current frame; false (logged with `purpose`) when nothing is drawn in this run.
    static bool ReadFrame(Picture& out, const std::string& purpose);
    /// Runs that skip drawing (headless --no-render) still take screenshots: the first one opens an
    /// offscreen renderer, and each draws the current frame just for itself.
    static void SetDrawOnDemand(bool onDemand);
    /// True when frames are really drawn (a renderer exists).
    static bool IsDrawing();
};

} // namespace eng
