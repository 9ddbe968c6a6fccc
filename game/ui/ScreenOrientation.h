#pragma once

/// The orientation the adaptive pushes measure the screen's shape in.
enum class ScreenOrientation { Portrait = 0, Landscape = 1 };
