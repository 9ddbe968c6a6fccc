#pragma once
#include "engine/core/Component.h"

/// One step back, from every screen: Esc on desktops, the back key on Android (the platform layer hands
/// it over as Esc), and the screens' own back buttons (`BackButton`). By the top panel:
///   driving HUD → the quit dialog (leave the level?);
///   a dialog (settings, instructions, quit, status overlay) → closed;
///   level selection → the garage;  the garage → the start screen (not while a part slides in or the
///   finished vehicle drives off);
///   result screen → its back button's way home;
///   start screen → on desktops the quit dialog asking to quit the game; phones leave it to the system;
///   the loading screen → nothing.
/// It also answers the window's close button: the quit dialog asks to quit the game; asked again, or
/// while a scene loads (the load's end would close the dialog), or before any screen exists, the game
/// ends at once.
class EscapeKey : public eng::Component {
public:
    /// Takes the engine's close button.
    void Awake() override;
    /// Gives the close button back.
    void OnDestroy() override;
    /// Acts on Esc pressed this frame.
    void Update() override;
    /// What Esc does with the panel stack as it stands now.
    static void Apply();
    /// What the window's close button does.
    static void AskToQuit();
};
