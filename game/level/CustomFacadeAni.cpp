/*
 * Starts one looping alpha tween on the object's own Image and keeps its handle.
 */
#include "game/level/CustomFacadeAni.h"

#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/tween/Easing.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

DG_REGISTER_COMPONENT(CustomFacadeAni);

void CustomFacadeAni::Start() {
    auto* image = GetComponent<eng::Image>();
    if (!image) {
        eng::Log::Error("CustomFacadeAni on \"" + gameObject()->name() + "\": no Image to blink");
        return;
    }
    // Yoyo plays every second pass backwards, so a full blink takes 0.6 s; −1 means the loops
    // never run out.
    _tween = eng::UiTweens::Fade(image, 0.0f, 0.3f)
                 .SetEase(eng::Ease::Linear)
                 .SetLoops(-1, eng::LoopType::Yoyo)
                 .SetAutoKill(false);
}
