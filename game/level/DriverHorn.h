#pragma once
#include "engine/core/Component.h"

namespace eng {
class SpriteRenderer;
}

/// A tap on the vehicle's driver toots the horn (not when the tap lands on a UI element, nor while game
/// time stands still). The controller adds it to the vehicle when it starts; it finds the "Driver".
class DriverHorn : public eng::Component {
public:
    static constexpr const char* kClip = "Car_Horn";
    /// Seconds before the horn can toot again.
    static constexpr float kRest = 0.5f;

    void Start() override;
    void Update() override;

private:
    eng::SpriteRenderer* _driver = nullptr;
    double _lastToot = -1;
};
