#pragma once
#include <cstdint>

namespace eng {

/// The 3D volume tests: a layer collision matrix of their own, and the step that reports overlaps.
class Physics3D {
public:
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    /// Back to "everything collides", then the build settings' "physics3d.ignore" pairs.
    static void LoadLayerSettings();
    /// Tests every pair of enabled volumes and delivers enter / exit / contact callbacks. Called in each
    /// fixed step after the 2D step.
    static void Simulate();
};

} // namespace eng
