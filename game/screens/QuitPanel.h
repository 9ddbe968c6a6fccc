#pragma once
#include "game/ui/BasePanel.h"

/// The dialog the driving HUD's back button opens: leave the level or go on. Time stands still while it
/// is open. Confirming loads "StartScene" through the loading screen and opens the assembly screen there;
/// cancelling closes the dialog. The template holds a Chinese ("ChPanel") and an English ("ENPanel")
/// version, each with an "EnterBtn" and a "CancelBtn"; the one of the game's language is shown.
class QuitPanel : public BasePanel {
public:
    /// Base creation step; finds both versions and binds every "EnterBtn" to confirming and every
    /// "CancelBtn" to going back, hidden ones included.
    void Awake() override;
    /// No click on the mask closes the dialog; it dims and blocks what lies below and pauses it.
    void InitUIData() override;
    /// The panel registers no handler.
    void RegisterMessage() override;
    /// Shows the dialog in the game's language and stops the game's time. `msg` is not read.
    void OnEnter(const std::any& msg) override;
    /// Hides the dialog and lets time run again.
    void OnExit() override;

    /// Leaves the level: the loading-screen load of "StartScene", then the assembly screen.
    void OnClickEnter(eng::GameObject* obj);

    eng::GameObject* chObj() const { return _chObj; }
    eng::GameObject* enObj() const { return _enObj; }

private:
    eng::GameObject* _chObj = nullptr;
    eng::GameObject* _enObj = nullptr;
};
