/*
 * Fits the follow camera once, in Awake: it works out the width in view from the screen's shape
 * and the camera's size, and enlarges the view only when that width is below the authored minimum.
 */
#include "game/level/ScreenAdaptation.h"

#include "engine/anim/FollowCamera.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

DG_REGISTER_COMPONENT(ScreenAdaptation);

void ScreenAdaptation::Reflect(eng::Fields& f) {
    f.Field("devWidth", _devWidth);
}

void ScreenAdaptation::Awake() {
    // The camera object may not be active yet while the scene is being created.
    eng::GameObject* cameraObject = eng::World::Find("2DCMvcam", false);
    _virtualCamera = cameraObject ? cameraObject->GetComponent<eng::FollowCamera>() : nullptr;
    if (!_virtualCamera) {
        eng::Log::Error("ScreenAdaptation: the level has no follow camera \"2DCMvcam\"");
        return;
    }
    int height = eng::Platform::ScreenHeight();
    // A height of zero would make the aspect ratio below divide by zero.
    if (height <= 0) return;
    _otrhographicSize = _virtualCamera->orthographicSize();
    _aspectRatio = static_cast<float>(eng::Platform::ScreenWidth()) / static_cast<float>(height);
    _cameraWidth = _aspectRatio * 2 * _otrhographicSize;
    // On a 4:3 screen with size 5, 1.333 * 2 * 5 shows 13.33 units, less than 19.2, so the size
    // becomes 19.2 / 2.667 = 7.2.
    if (_cameraWidth < _devWidth) _virtualCamera->SetOrthographicSize(_devWidth / (2 * _aspectRatio));
}
