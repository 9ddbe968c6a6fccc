#pragma once
#include <string>

#include "game/level/InteractOnTrigger.h"

/// The 3D counterpart of InteractOnButton2D: entering and leaving only set and clear the flag (neither
/// OnEnter nor OnExit fires); while it is set, OnButtonPress fires in each frame in which the input
/// button `buttonName` went down.
class InteractOnButton : public InteractOnTrigger {
public:
    /// The named input button (see eng::Input::MapButton).
    std::string buttonName;
    /// Fired on a press of the button while a counting volume is inside.
    eng::SceneEvent OnButtonPress;

    bool canExecuteButtons() const { return m_CanExecuteButtons; }

    void Reflect(eng::Fields& f);

protected:
    void Update() override;
    void ExecuteOnEnter(eng::Collider3D* other) override;
    void ExecuteOnExit(eng::Collider3D* other) override;

private:
    bool m_CanExecuteButtons = false;
};
