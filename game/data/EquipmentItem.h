#pragma once
#include <cstdint>

#include "game/data/EquipmentType.h"
#include "game/data/Item.h"

/// An equipment item of the framework's catalogue. The game's catalogue holds none; only the equipment
/// slot tests for this type.
class EquipmentItem : public Item {
public:
    EquipmentType EquipType = EquipmentType::Head;
    int32_t Strength = 0;
    int32_t Intellect = 0;
    int32_t Agile = 0;
    int32_t AttDamage = 0;
    int32_t MagDamage = 0;
    int32_t AttDefense = 0;
    int32_t MagDefense = 0;
    int32_t Hit = 0;
    int32_t Dodge = 0;
    int32_t Critical = 0;
    int32_t CriticalDamage = 0;
    int32_t AttackSpeed = 0;
    int32_t MoveSpeed = 0;
};
