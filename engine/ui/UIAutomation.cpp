/*
 * Answers automation queries about UI objects: where one is on the screen, whether it is shown,
 * and which object displays a given sprite. The hooks are installed once into the shared
 * AutomationHooks. Only the screen point query falls back to the hook that was there before; the
 * other two are replaced outright.
 */
#include "engine/ui/UIAutomation.h"

#include "engine/core/Automation.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace eng {
bool SpriteNameShows(const std::string& spriteName, const std::string& name) {
    // An empty name would otherwise be a prefix of every sprite name.
    if (name.empty() || spriteName.size() < name.size() || spriteName.compare(0, name.size(), name) != 0)
        return false;
    // When the lengths differ, spriteName is the longer one here, so the index is in range.
    return spriteName.size() == name.size() || spriteName[name.size()] == '(';
}

void InstallUIAutomationHooks() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    AutomationHooks& hooks = AutomationHooks::Get();
    auto previousPoint = hooks.screenPointOf;
    hooks.screenPointOf = [previousPoint](GameObject* go, Vec2& out) {
        RectTransform* rt = go ? go->rectTransform() : nullptr;
        if (rt && go->GetComponentInParent<Canvas>(true)) {
            if (!go->activeInHierarchy()) return false;
            // The scalers run before the corners are read, so the point reflects the scaling just
            // applied.
            for (Canvas* c : Canvas::RootCanvases())
                c->ApplyScaler();
            Vec3 corners[4];
            rt->GetWorldCorners(corners);
            // The midpoint of two opposite corners is the centre of the rectangle.
            Vec2 c = (corners[0].xy() + corners[2].xy()) * 0.5f;
            float w = static_cast<float>(Platform::ScreenWidth()),
                  h = static_cast<float>(Platform::ScreenHeight());
            out = {c.x, h - c.y}; // UI world space is screen pixels from the bottom-left
            // Tests the centre only: a partly visible object whose centre lies outside the window
            // gives false, although out is already written.
            return c.x >= 0 && c.y >= 0 && c.x <= w && c.y <= h;
        }
        return previousPoint ? previousPoint(go, out) : false;
    };
    hooks.isShown = [](GameObject* go) {
        if (!go || !go->activeInHierarchy() || CanvasGroup::Resolve(go).alpha <= 0) return false;
        // A toggle's mark is hidden by its toggle while the toggle is off.
        for (auto& c : go->components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->toggleAlpha() <= 0) return false;
        return true;
    };
    hooks.findImageShowingSprite = [](const std::string& name) -> GameObject* {
        return World::Visit([&](GameObject* g) {
            if (!g->activeInHierarchy()) return false;
            for (auto& c : g->components()) {
                auto* img = dynamic_cast<Image*>(c.get());
                if (img && img->enabled() && !img->Destroyed() && img->raycastTarget() &&
                    SpriteNameShows(img->spriteName(), name))
                    return true;
            }
            return false;
        });
    };
}

} // namespace eng
