#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Texture;

/// One drawing call as the renderer got it: a picture (or a plain colour when `texture` is nullptr) on a
/// quad of window pixels, or a clear of the whole output.
struct DrawCall {
    const Texture* texture = nullptr;
    Vec2 corners[4];
    Vec2 uv[4];
    Color tint;
    bool clear = false;
};

/// The frame's drawing calls, recorded while switched on (the draw-floor benchmark replays them through
/// bare SDL). Off, recording costs one test per call. Engine-internal.
class DrawList {
public:
    /// Starts (clearing the list) or stops recording.
    static void Record(bool on);
    static bool Recording() { return _on; }
    static void Add(const DrawCall& call);
    static const std::vector<DrawCall>& Calls();

private:
    static inline bool _on = false;
};

} // namespace eng
