#pragma once
#include "game/level/InteractOnTrigger2D.h"

/// A trigger area that, while a counting collider is inside, fires OnButtonPress every frame — provided
/// something is bound to it. The flag is set on each counting entry and cleared on each counting exit.
class InteractOnButton2D : public InteractOnTrigger2D {
public:
    /// Fired every frame while the flag is set and the event has a binding.
    eng::SceneEvent OnButtonPress;

    /// Set by each counting entry, cleared by each counting exit (even while another is still inside).
    bool canExecuteButtons() const { return m_CanExecuteButtons; }

    void Reflect(eng::Fields& f);

protected:
    void Update() override;
    void ExecuteOnEnter(eng::Collider2D* other) override;
    void ExecuteOnExit(eng::Collider2D* other) override;

private:
    bool m_CanExecuteButtons = false;
};
