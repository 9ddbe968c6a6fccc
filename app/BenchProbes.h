#pragma once
#include <cstdint>

/// Phase timings gathered by two engine systems that run first and last in every phase (BenchProbes.cpp):
/// the time of each frame's draw phase and of its systems' fixed steps (the physics step and its contact
/// callbacks). Off unless the bench report turns them on.
struct BenchProbes {
    static void SetEnabled(bool enabled);
    /// Clears the totals.
    static void Reset();
    /// Seconds spent in the systems' Draw hooks since Reset.
    static double DrawSeconds();
    /// Seconds spent in the systems' FixedStep hooks since Reset, and how many fixed steps ran.
    static double FixedStepSeconds();
    static uint64_t FixedSteps();
};
