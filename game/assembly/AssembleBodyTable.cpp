/*
 * Maps a body's part name to its sample vehicle, finish positions and hopper pictures through a
 * fixed table searched from top to bottom.
 */
#include "game/assembly/AssembleBodyTable.h"

#include <array>

namespace {
// Values follow the field order of AssembleBodyEntry: Body03 has EndPointOfFall 118 and
// HopperMovePosX -750.
constexpr std::array<AssembleBodyEntry, 10> kBodies{{
    {"Body00", "Car00", 228, -650, "HopperBody00", "Wheel00_1"},
    {"Body01", "Car01", 180, -750, "HopperBody01", "Wheel01_1"},
    {"Body02", "Car02", 190, -800, "HopperBody02", "Wheel02_1"},
    {"Body03", "Car03", 118, -750, "HopperBody03", "Wheel03_1"},
    {"Body04", "Car04", 219, -750, "HopperBody04", "Wheel04_1"},
    {"Body05", "Car05", 115, -750, "HopperBody05", "Wheel05_1"},
    {"Body06", "Car06", 245, -700, "HopperBody06", "Wheel06_1"},
    {"Body07", "Car07", 124, -650, "HopperBody07", "Wheel07_1"},
    {"Body08", "Car08", 124, -650, "HopperBody08", "Wheel08_1"},
    {"Body09", "Car09", 226, -650, "HopperBody09", "Wheel09_1"},
}};
} // namespace

const AssembleBodyEntry* AssembleBodyTable::Find(std::string_view body) {
    for (const AssembleBodyEntry& entry : kBodies)
        if (entry.Body == body) return &entry;
    return nullptr;
}
