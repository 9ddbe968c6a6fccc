#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

/// On a phone held upright the game is not playable: this shows a full-screen picture asking to turn the
/// device, above every panel, and holds game time until the screen is landscape again. It goes only by the
/// platform's facts (phone or not, screen size), so every build that reports them gets the same picture.
/// Start-up attaches it on an object of its own that lives for the whole run, its canvas below it.
class TurnDevicePicture : public eng::Component {
public:
    /// Creates the persistent object with the picture (hidden until needed).
    static TurnDevicePicture* Attach();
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
