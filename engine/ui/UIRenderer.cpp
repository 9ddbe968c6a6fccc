// Draws every canvas at the UI draw order, elements in hierarchy order (the last sibling on top).
#include <algorithm>
#include <cmath>

#include "engine/core/EngineSystem.h"
#include "engine/render/DrawPasses.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace eng {
namespace {

class UIRenderer : public EngineSystem {
public:
    int Order() const override { return 60; }
    bool Init(const EngineOptions& /*options*/) override {
        if (_pass < 0)
            _pass = Graphics::AddDrawPass(
                100, [] { DrawAll(); }, [] { return Covers(); });
        return true;
    }
    void Shutdown() override {
        if (_pass >= 0) Graphics::RemoveDrawPass(_pass);
        _pass = -1;
    }

private:
    // The last element of the frame that covers the whole output, found by the cover test before the
    // frame's passes: nothing before it is drawn.
    struct Cover {
        const Graphic* graphic = nullptr;
        uint64_t frame = 0;
    };
    static Cover& C() {
        static Cover c;
        return c;
    }

    static bool Covers() {
        Cover& c = C();
        c.graphic = nullptr;
        const std::vector<EventSystem::Element>& elements = EventSystem::CollectElements();
        for (size_t i = elements.size(); i-- > 0;) {
            const EventSystem::Element& e = elements[i];
            if (e.group.alpha > 0 && (!e.canvas || !e.canvas->isBoxed()) &&
                e.graphic->CoversOutput(e.group.alpha)) {
                c.graphic = e.graphic;
                c.frame = DrawPasses::FrameNumber();
                return true;
            }
        }
        return false;
    }

    // Whether the element's rectangle, unrotated, reaches over the whole region `r` (window pixels).
    static bool LiesOver(const Graphic& g, const Rect& r) {
        Vec2 c[4];
        g.WindowCorners(c);
        constexpr float slack = 1.0f;
        const bool upright = std::fabs(c[0].x - c[1].x) < slack && std::fabs(c[2].x - c[3].x) < slack &&
                             std::fabs(c[1].y - c[2].y) < slack && std::fabs(c[0].y - c[3].y) < slack;
        return upright && std::min(c[0].x, c[2].x) <= r.x + slack &&
               std::max(c[0].x, c[2].x) >= r.x + r.width - slack && std::min(c[0].y, c[1].y) <= r.y + slack &&
               std::max(c[0].y, c[1].y) >= r.y + r.height - slack;
    }

    // Paints the screen outside a boxed canvas's region `r` (window pixels) with `fill`.
    static void FillBars(const Rect& r, Color fill) {
        const float w = static_cast<float>(Graphics::ScreenWidth());
        const float h = static_cast<float>(Graphics::ScreenHeight());
        const Rect bars[4] = {{0, 0, w, r.y},
                              {0, r.y + r.height, w, h - r.y - r.height},
                              {0, r.y, r.x, r.height},
                              {r.x + r.width, r.y, w - r.x - r.width, r.height}};
        for (const Rect& b : bars) {
            if (b.width <= 0 || b.height <= 0) continue;
            const Vec2 corners[4] = {
                {b.x, b.y + b.height}, {b.x, b.y}, {b.x + b.width, b.y}, {b.x + b.width, b.y + b.height}};
            Graphics::FillQuad(corners, fill);
        }
    }

    static void DrawAll() {
        // Gathered again: the passes before this one may have changed what is shown.
        const std::vector<EventSystem::Element>& elements = EventSystem::CollectElements();
        size_t first = 0;
        if (const Cover& c = C(); c.graphic && c.frame == DrawPasses::FrameNumber())
            for (size_t i = elements.size(); i-- > 0;)
                if (elements[i].graphic == c.graphic) {
                    first = i;
                    break;
                }
        const Canvas* clipped = nullptr;
        Rect region{0, 0, 0, 0}; // the boxed canvas's region in window pixels
        for (size_t i = first; i < elements.size(); ++i) {
            const EventSystem::Element& e = elements[i];
            if (e.group.alpha <= 0) continue;
            if (e.canvas != clipped) {
                // A boxed canvas draws nothing outside its region: the bars stay the scene's colour.
                clipped = e.canvas;
                if (clipped && clipped->isBoxed()) {
                    Rect r = clipped->screenRegion();
                    region = {r.x, static_cast<float>(Graphics::ScreenHeight()) - r.y - r.height, r.width,
                              r.height};
                    Graphics::SetClip(region.x, region.y, region.width, region.height);
                } else {
                    Graphics::ClearClip();
                }
            }
            if (clipped && clipped->isBoxed()) {
                // ...unless something lies over all of it: the bars then take its colour.
                const Color fill = e.graphic->BarFill(clipped->barColor(), e.group.alpha);
                if (fill.a > 0 && LiesOver(*e.graphic, region)) {
                    Graphics::ClearClip();
                    FillBars(region, fill);
                    Graphics::SetClip(region.x, region.y, region.width, region.height);
                }
            }
            e.graphic->DrawGraphic(e.group.alpha);
        }
        Graphics::ClearClip();
    }
    int _pass = -1;
};
DG_ENGINE_SYSTEM(UIRenderer);

} // namespace
} // namespace eng
