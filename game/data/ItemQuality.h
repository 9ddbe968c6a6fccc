#pragma once
#include <cstdint>

/// The quality of a catalogue item; carried, not used by the game. The numbers are fixed.
enum class ItemQuality : int32_t { Common = 0, Rare = 1, Epic = 2, Legendary = 3, Artifact = 4 };
