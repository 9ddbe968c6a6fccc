#pragma once
#include <functional>

namespace eng {

/// The ordered list of draw passes and the drawing of one frame through them. Engine-internal: add
/// passes with Graphics::AddDrawPass.
class DrawPasses {
public:
    static int Add(int order, std::function<void()> pass);
    static void Remove(int id);
    /// Clears the output and runs every pass in order; presents when drawing into a window and `present`.
    static void RenderFrame(bool present);
    /// A test run before each frame telling whether the passes will paint every pixel of the output
    /// (then the frame is not cleared to black first); nullptr for none.
    static void SetCoverTest(bool (*covers)());
    /// True while a frame is being drawn.
    static bool InFrame();
};

} // namespace eng
