/*
 * Turns each press of button 0 into a new ripple on the camera's object. Update adds the component
 * first, then fetches the object's ripples to reach the new one, and hands it the shader and start
 * point. Without a camera, Start logs the error and Update returns before reading any input.
 */
#include "game/level/AddRipper.h"

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "game/level/RipperPostEffect.h"

DG_REGISTER_COMPONENT(AddRipper);

void AddRipper::Start() {
    if (!mainCamera)
        eng::Log::Error("AddRipper on \"" + gameObject()->name() + "\": no mainCamera; taps start no ripple");
}

void AddRipper::Update() {
    if (!mainCamera || !eng::Input::GetMouseButtonDown(0)) return;
    eng::GameObject* cameraObject = mainCamera->gameObject();
    cameraObject->AddComponent<RipperPostEffect>();
    // The last ripple on the camera is the one just added.
    std::vector<RipperPostEffect*> ripples;
    cameraObject->GetComponents(ripples);
    RipperPostEffect* ripple = ripples.back();
    ripple->shader = shader;
    const eng::Vec2 p = eng::Input::mousePosition();
    const float w = static_cast<float>(eng::Platform::ScreenWidth()),
                h = static_cast<float>(eng::Platform::ScreenHeight());
    // Pixels become fractions of the screen: a press at x = 270 on a width of 1080 gives 0.25. A
    // zero width or height gives 0 instead of a division by zero.
    ripple->startPos = {w > 0 ? p.x / w : 0, h > 0 ? p.y / h : 0, 0, 0};
}

void AddRipper::Reflect(eng::Fields& f) {
    f.Field("mainCamera", mainCamera);
    f.Field("shader", shader);
}
