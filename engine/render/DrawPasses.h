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
    /// True while a frame is being drawn.
    static bool InFrame();
};

} // namespace eng
