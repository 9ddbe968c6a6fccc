#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

/// On a phone held upright the game is not playable: this shows a full-screen picture asking to turn the
/// device, above every panel, and holds game time until the screen is landscape again. It goes only by the
/// platform's facts (phone or not, screen size), so every build that reports them gets the same picture.
/// Attached to the start-up object; its canvas lives below it for the whole run.
class TurnDevicePicture : public eng::Component {
public:
    /// A phone whose screen is taller than wide.
    static bool Needed();
    bool shown() const { return _shown; }

    void Awake() override;
    void Update() override;

private:
    void Show(bool show);

    eng::GameObject* _canvas = nullptr;
    bool _shown = false;
    float _heldTimeScale = 1;
};
