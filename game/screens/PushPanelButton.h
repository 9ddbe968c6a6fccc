#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Fields;
}

/// An authored button that opens a panel: a click pushes `panelName` onto the panel stack, as any panel's
/// own button would. Lets a template offer a dialog that no screen's code opens.
class PushPanelButton : public eng::Component {
public:
    /// The panel template to push ("SettingPanel", "InstructionPanel", ...).
    std::string panelName;

    /// Adds the push to the click listener of this object (one is added when there is none).
    void Awake() override;
    /// Pushes `panelName`; nothing (logged) without a panel stack or a name.
    void Push();

    void Reflect(eng::Fields& f);
};
