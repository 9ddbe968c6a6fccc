#pragma once

namespace eng {

/// Where content sits inside a rectangle (texts, grid children): rows top to bottom, columns left to right.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// The names of TextAnchor values as they appear in scene files.
#define DG_TEXT_ANCHOR_NAMES                                                                                 \
    {                                                                                                        \
        "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",  \
            "LowerCenter", "LowerRight"                                                                      \
    }

} // namespace eng
