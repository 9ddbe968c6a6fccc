/*
 * Scores a run by separate tests: victory, 4 of 5 boxes, energy 50 gives 2.
 */
#include "game/screens/StarRule.h"

int32_t StarRule::Stars(const RunOutcome& run) {
    if (!run.victory) return 0;
    int32_t stars = 1;
    if (run.boxesDelivered >= run.boxesTotal) ++stars;
    if (run.energy >= kEnergyForStar) ++stars;
    return stars;
}
