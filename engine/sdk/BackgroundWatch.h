#pragma once

namespace eng {

/// Remembers whether the game has been in the background (Engine::SetBackground), so that a focus gain
/// can be told apart: a return from the background, or only a closed system dialog. Polled every frame by
/// the sdk engine system, which also runs while the game is in the background.
class BackgroundWatch {
public:
    /// Notes the engine's background state. Main thread.
    static void Poll();
    /// True when the game has been in the background since the last call; the memory is cleared once the
    /// game is in the foreground again.
    static bool TakeFromBackground();
    /// Forgets everything (engine start, tests).
    static void Reset();
};

} // namespace eng
