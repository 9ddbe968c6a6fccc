// Draws every canvas at the UI draw order, elements in hierarchy order (the last sibling on top).
#include "engine/core/EngineSystem.h"
#include "engine/render/Graphics.h"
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
        for (const EventSystem::Element& e : EventSystem::CollectElements())
            if (e.group.alpha > 0) e.graphic->DrawGraphic(e.group.alpha);
    }
    int _pass = -1;
};
DG_ENGINE_SYSTEM(UIRenderer);

} // namespace
} // namespace eng
