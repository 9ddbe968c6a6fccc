#pragma once
#include "engine/core/Component.h"

/// The desktop's back button: Esc opens the quit dialog while the driving HUD is the top panel, and
/// closes the settings, instruction or quit dialog when one of them is on top. Anything else on top
/// (the loading screen, the settlement, the start screen) ignores the key. Phones have no Esc: the
/// component does nothing on the phone platforms.
class EscapeKey : public eng::Component {
public:
    /// Acts on Esc pressed this frame.
    void Update() override;
    /// What Esc does with the panel stack as it stands now.
    static void Apply();
};
