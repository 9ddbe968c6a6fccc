#pragma once
#include <vector>

namespace eng {
struct DrawCall;
}

/// The drawing yardstick: a frame's own draw calls replayed through bare SDL with the best choices made
/// ahead for each (a copy at the exact pixel size, rotation already applied, in the output's pixel format,
/// copied without blending when it is opaque), so that each draw is one 1:1 blit and a clear is a clear.
/// What is left is the cost of the pixels themselves.
class DrawFloor {
public:
    /// Prepares the calls for the current renderer (their pictures must still be loaded).
    explicit DrawFloor(const std::vector<eng::DrawCall>& calls);
    ~DrawFloor();
    DrawFloor(const DrawFloor&) = delete;
    DrawFloor& operator=(const DrawFloor&) = delete;
    /// Draws the frame once (and waits until it is drawn).
    void Replay() const;
    int draws() const;
    /// Pixels written per frame, in screens of the output's size.
    double screens() const { return _screens; }

private:
    struct Item;
    std::vector<Item> _items;
    double _screens = 0;
};

/// Medians of the current frame drawn by the engine and by its DrawFloor, interleaved, in one process.
struct DrawFigures {
    double engineMs = 0, floorMs = 0, screens = 0;
    int draws = 0;
};
/// Records the current frame's draw list, then draws it `repeats` times each way (the scene does not move
/// meanwhile), in alternating blocks of a few frames; the game's copies are freed while the floor's
/// exist, and made again before the engine's next block. Needs a renderer.
DrawFigures MeasureDrawFloor(int repeats);
