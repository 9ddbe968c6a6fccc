#pragma once
#include "engine/core/Component.h"

namespace eng {
class Fields;
class FollowCamera;
} // namespace eng

/// Widens the level's view on narrow screens: when the scene is created it reads the follow camera
/// "2DCMvcam" and, if the screen would show less than `_devWidth` world units across, raises the follow
/// camera's orthographic size so that exactly that width shows. Wider screens keep the authored size.
class ScreenAdaptation : public eng::Component {
public:
    /// The least visible width in world units (authored as "devWidth").
    float devWidth() const { return _devWidth; }

    void Reflect(eng::Fields& f);

protected:
    void Awake() override;

private:
    float _devWidth = 19.2f;
    float _aspectRatio = 0;
    float _otrhographicSize = 0;
    float _cameraWidth = 0;
    eng::FollowCamera* _virtualCamera = nullptr;
};
