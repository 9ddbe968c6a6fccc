#pragma once

namespace eng {

/// Spaces the starts of frames an interval apart, for a window whose presents the display does not pace
/// (a renderer without vsync), so the game does not draw hundreds of frames a second nobody sees. A late
/// frame starts at once and the next one an interval after it: no burst of frames to catch up.
class FramePacer {
public:
    /// Seconds to wait before the frame that could start at `now` (seconds on a steady clock); 0 for an
    /// interval of 0.
    double WaitBefore(double now, double interval);

private:
    double _next = -1; // when the next frame may start; -1 before the first
};

} // namespace eng
