/*
 * Checks the star rule against a table of finished and lost runs: a lost run earns nothing,
 * whatever else was achieved.
 */
#include <gtest/gtest.h>

#include "game/screens/StarRule.h"

TEST(StarRule, OneForTheFinishOneForEveryBoxOneForHalfTheEnergy) {
    struct Case {
        const char* what;
        RunOutcome run;
        int32_t stars;
    };
    // Energy of 49.9 misses the third condition and 50 meets it. A level with no boxes counts as
    // having them all, so finishing it with energy 5 gives two stars.
    const Case cases[] = {
        {"lost with everything done", {false, 2, 2, 90}, 0},
        {"finished, no box, low energy", {true, 2, 0, 10}, 1},
        {"finished, one box of two, low energy", {true, 2, 1, 49.9f}, 1},
        {"finished, every box, low energy", {true, 2, 2, 20}, 2},
        {"finished, a box missing, half the energy", {true, 2, 1, 50}, 2},
        {"finished, every box, half the energy", {true, 2, 2, 50}, 3},
        {"finished, every box, full energy", {true, 2, 2, 100}, 3},
        {"a level without boxes, low energy", {true, 0, 0, 5}, 2},
        {"a level without boxes, half the energy", {true, 0, 0, 75}, 3},
        {"finished with nothing left", {true, 1, 0, 0}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StarRule::Stars(c.run), c.stars) << c.what;
}
