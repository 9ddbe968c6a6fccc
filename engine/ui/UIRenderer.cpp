// Draws every canvas at the UI draw order, elements in hierarchy order (the last sibling on top).
#include "engine/core/EngineSystem.h"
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
        if (_pass < 0) _pass = Graphics::AddDrawPass(100, [] { DrawAll(); });
        return true;
    }
    void Shutdown() override {
        if (_pass >= 0) Graphics::RemoveDrawPass(_pass);
        _pass = -1;
    }

private:
    static void DrawAll() {
        const Canvas* clipped = nullptr;
        for (const EventSystem::Element& e : EventSystem::CollectElements()) {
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
