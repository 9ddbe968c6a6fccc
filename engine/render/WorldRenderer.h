#pragma once

namespace eng {

class Camera;

/// Draws what the cameras see (draw order 0): per camera in depth order, its background, then the sprite
/// renderers and particle systems of its culling mask sorted by (sortingOrder, farther z first, tree
/// order), then its post effects; afterwards renderer visibility is updated. Engine-internal.
class WorldRenderer {
public:
    static void DrawCameras();
    /// Draws one camera's picture (exposed for tests and the UI camera).
    static void DrawCamera(Camera& camera);
    /// Renderer visibility without drawing (runs without a renderer still report visibility), for the
    /// renderers whose objects have a component that hears it.
    static void UpdateVisibility();
    static void ReleaseTargets();
    /// True when a world camera clears the whole output and draws straight into it (the frame then needs
    /// no clear of its own).
    static bool CoversOutput();
    /// Fills the automation hooks: screenshots, and the screen point of objects with a sprite renderer
    /// (other objects go to the hook installed before).
    static void InstallAutomationHooks();
};

} // namespace eng
