#pragma once

namespace eng {

/// Outlines of every 2D collider and wheel joint over the world (F3 in a window toggles it): static shapes
/// green, moving bodies blue, kinematic ones purple, triggers yellow, sleeping bodies dimmed.
class PhysicsDebugView {
public:
    static bool enabled();
    static void SetEnabled(bool on);
    /// Draws the outlines through the main camera; called from a draw pass.
    static void Draw();
};

} // namespace eng
