#pragma once
#include "game/ui/BasePanel.h"

/// The shared backdrop the panel stack keeps just below the top panel (the scene object "MaskPanel" below
/// "UICanvas"). Its button "MaskBtn" closes the top panel; the stack enables that button's listener only
/// for pop-ups that ask for it. Never pushed itself.
class MaskPanel : public BasePanel {
public:
    void RegisterMessage() override {}
    /// Binds "MaskBtn" to `OnClickBack` (no click sound for the mask).
    void Start() override;
};
