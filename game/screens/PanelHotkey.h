#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Fields;
}

/// A desktop key that shows and hides a panel: pressing `key` pushes `panelName`, or pops it when it is
/// the top panel. The start scene uses it for the status overlay.
class PanelHotkey : public eng::Component {
public:
    /// Key name as the input reads it ("f1", "tab", ...).
    std::string key = "f1";
    /// The panel template toggled.
    std::string panelName = "SharePanel";

    /// Toggles the panel on a press of `key` this frame.
    void Update() override;
    /// Pushes the panel, or pops it when it is on top.
    void Toggle();

    void Reflect(eng::Fields& f);
};
