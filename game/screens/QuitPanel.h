#pragma once
#include <string>

#include "game/ui/BasePanel.h"

/// The dialog the driving HUD's back button opens: leave the level or go on. Time stands still while it
/// is open. Confirming loads "StartScene" through the loading screen and opens the assembly screen there;
/// cancelling closes the dialog. The template holds a Chinese ("ChPanel") and an English ("ENPanel")
/// version, each with an "EnterBtn" and a "CancelBtn"; the one of the game's language is shown.
///
/// Opened with the text `kQuitGame` (Esc on the start screen, the window's close button) the same dialog
/// asks whether to quit the game instead, in its versions "ChGamePanel" and "ENGamePanel"; confirming
/// there ends the program.
class QuitPanel : public BasePanel {
public:
    /// The message that opens the dialog as the question to quit the game.
    static inline const std::string kQuitGame = "QuitGame";

    /// Base creation step; finds the versions and binds every "EnterBtn" to confirming and every
    /// "CancelBtn" to going back, hidden ones included.
    void Awake() override;
    /// No click on the mask closes the dialog; it dims and blocks what lies below and pauses it.
    void InitUIData() override;
    /// The panel registers no handler.
    void RegisterMessage() override;
    /// Shows the dialog in the game's language and stops the game's time: the question to leave the level,
    /// or with `kQuitGame` the question to quit the game.
    void OnEnter(const std::any& msg) override;
    /// Hides the dialog and lets time run again.
    void OnExit() override;

    /// Leaves the level (the loading-screen load of "StartScene", then the assembly screen), or asked to
    /// quit the game, ends the program.
    void OnClickEnter(eng::GameObject* obj);

    /// Whether the dialog now asks to quit the game.
    bool AsksToQuitGame() const { return _quitGame; }

    eng::GameObject* chObj() const { return _chObj; }
    eng::GameObject* enObj() const { return _enObj; }

private:
    eng::GameObject* _chObj = nullptr;
    eng::GameObject* _enObj = nullptr;
    eng::GameObject* _chGameObj = nullptr;
    eng::GameObject* _enGameObj = nullptr;
    bool _quitGame = false;
};
