#pragma once
#include <cstdint>

/// The body place of an equipment item. The numbers are fixed.
enum class EquipmentType : int32_t {
    Head = 0,
    Neck = 1,
    Chest = 2,
    Ring = 3,
    Leg = 4,
    Bracer = 5,
    Boots = 6,
    Shoulder = 7,
    Belt = 8,
    Glove = 9,
    MainHand = 10,
    OffHand = 11,
};
