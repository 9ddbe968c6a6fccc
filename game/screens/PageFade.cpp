/*
 * Recomputes the opacity of each child page every frame from the strip's and the page's local x,
 * keeping no state between frames.
 */
#include "game/screens/PageFade.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

DG_REGISTER_COMPONENT(PageFade);

void PageFade::LateUpdate() {
    // Guards the division below; a width of zero or less leaves the opacities untouched.
    if (pageWidth <= 0) return;
    const float strip = transform()->localPosition().x;
    eng::GameObject* go = gameObject();
    for (size_t i = 0, n = go->ChildCount(); i < n; ++i) {
        eng::GameObject* page = go->ChildAt(i);
        auto* group = page->GetComponent<eng::CanvasGroup>();
        if (!group) continue;
        // With the strip at -1015, a page at 1015 has distance 0 and alpha 1, while one at 2030
        // has distance 1015 and alpha 0.
        const float distance = std::fabs(strip + page->transform()->localPosition().x);
        group->SetAlpha(eng::mathf::Clamp01(1.0f - distance / pageWidth));
    }
}

void PageFade::Reflect(eng::Fields& f) {
    f.Field("pageWidth", pageWidth);
}
