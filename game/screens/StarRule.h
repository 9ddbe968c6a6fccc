#pragma once
#include <cstdint>

/// What a finished run leaves behind, as the stars read it.
struct RunOutcome {
    bool victory = false;
    /// Boxes of the level, and those loaded onto the transport at the finish.
    int32_t boxesTotal = 0;
    int32_t boxesDelivered = 0;
    /// Energy at the end of the run, 0 to 100.
    float energy = 0;
};

/// The stars of a run, each for something a child sees while driving:
///   1 for reaching the finish;
///   1 more when every box of the level rides onto the transport (a level without boxes leaves none
///     behind, so the finish brings this one too);
///   1 more when the energy bar is at least half full at the finish (the half a run starts with).
/// A lost run earns none.
class StarRule {
public:
    static constexpr int32_t kMaxStars = 3;
    /// The energy at the finish that earns the third star.
    static constexpr float kEnergyForStar = 50.0f;

    /// 0 for a defeat, otherwise 1 to 3.
    static int32_t Stars(const RunOutcome& run);
};
