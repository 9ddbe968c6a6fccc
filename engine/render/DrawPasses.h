#pragma once
#include <cstdint>
#include <functional>

namespace eng {

/// The ordered list of draw passes and the drawing of one frame through them. Engine-internal: add
/// passes with Graphics::AddDrawPass.
class DrawPasses {
public:
    /// `covers`, when given, tells before each frame whether the pass will paint every pixel of the output
    /// with opaque colour; the passes before the last one that does then run with drawing off (their
    /// bookkeeping, such as renderer visibility, goes on) and the frame is not cleared.
    static int Add(int order, std::function<void()> pass, std::function<bool()> covers = {});
    static void Remove(int id);
    /// Clears the output and runs every pass in order; presents when drawing into a window and `present`.
    static void RenderFrame(bool present);
    /// A test run before each frame telling whether the passes will paint every pixel of the output
    /// (then the frame is not cleared to black first); nullptr for none.
    static void SetCoverTest(bool (*covers)());
    /// True while a frame is being drawn.
    static bool InFrame();
    /// True while a pass runs whose pixels a later pass paints over completely: drawing calls do nothing.
    static bool Hidden();
    /// Frames drawn so far (a frame's number while it is drawn).
    static uint64_t FrameNumber();
};

} // namespace eng
