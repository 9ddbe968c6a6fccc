// Draws every canvas at the UI draw order, elements in hierarchy order (the last sibling on top).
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
        for (size_t i = first; i < elements.size(); ++i) {
            const EventSystem::Element& e = elements[i];
            if (e.group.alpha <= 0) continue;
            if (e.canvas != clipped) {
                // A boxed canvas draws nothing outside its region: the bars stay the scene's colour.
                clipped = e.canvas;
                if (clipped && clipped->isBoxed()) {
                    Rect r = clipped->screenRegion();
                    Graphics::SetClip(r.x, static_cast<float>(Graphics::ScreenHeight()) - r.y - r.height,
                                      r.width, r.height);
                } else {
                    Graphics::ClearClip();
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
