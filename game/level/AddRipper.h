#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Camera;
class Fields;
} // namespace eng

/// Starts a ripple wherever the screen is tapped: each press of the primary pointer adds one
/// `RipperPostEffect` to the camera's object, centred on the pressed point.
class AddRipper : public eng::Component {
public:
    /// The camera that receives the ripples (set in the scene).
    eng::Camera* mainCamera = nullptr;
    /// The asset name of the ripple shader (set in the scene).
    std::string shader;

    /// A scene without its camera is a content error: logged once, and taps then do nothing.
    void Start() override;
    /// On a press this frame: adds a ripple to the camera at the pressed point.
    void Update() override;

    void Reflect(eng::Fields& f);
};
