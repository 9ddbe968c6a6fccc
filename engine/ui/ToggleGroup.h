#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class Fields;
class Toggle;

/// Makes its toggles exclusive: at most one is on; with allowSwitchOff false, exactly one once any is.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool v) { _allowSwitchOff = v; }
    bool AnyTogglesOn() const;
    /// Switches every other toggle of the group off (their listeners hear it when `notify`).
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    /// With allowSwitchOff false: switches the first toggle on when none is, and all but one off when
    /// several are.
    void EnsureValidState();
    const std::vector<Toggle*>& toggles() const { return _toggles; }

    void Start() override;
    void OnDestroy() override;
    void Reflect(Fields& f);

private:
    bool _allowSwitchOff = false;
    std::vector<Toggle*> _toggles;
};

} // namespace eng
