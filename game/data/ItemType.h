#pragma once
#include <cstdint>

/// The kind of a catalogue item. The numbers are fixed: configuration texts may give them.
enum class ItemType : int32_t { Consumable = 0, Material = 1, Equipment = 2, AssembleParts = 3 };
