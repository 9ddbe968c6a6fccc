#pragma once
#include <cstdint>
#include <string>

#include "game/data/ItemQuality.h"
#include "game/data/ItemType.h"

namespace eng {
struct Sprite;
}

/// A catalogue record. Polymorphic: slots test for the derived kinds (`AssemblePartItem`, `EquipmentItem`).
class Item {
public:
    virtual ~Item() = default;

    /// Identity of the item; key of the catalogue by id.
    int32_t ID = 0;
    /// Key of the item within its type.
    std::string Name;
    int32_t Capacity = 0;
    std::string Caption;
    ItemType Type = ItemType::Consumable;
    ItemQuality Quality = ItemQuality::Common;
    int32_t Rank = 0;
    int32_t BuyPrice = 0;
    int32_t SellPrice = 0;
    /// Name of the item's picture in the atlas "AssembleParts" (the part's sprite name).
    std::string Sprite;
    /// The picture resolved from the atlas when the catalogue loads; null when the atlas has none. Owned by
    /// the atlas, which the catalogue keeps for the run.
    const eng::Sprite* ItemSprite = nullptr;
};
