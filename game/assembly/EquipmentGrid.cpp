/*
 * Narrows the base slot's drop to one kind of equipment. A refused item stays in the hand, and the
 * base class's end of drag returns it to the slot it came from.
 */
#include "game/assembly/EquipmentGrid.h"

#include "engine/core/Fields.h"
#include "engine/core/RegisterComponent.h"
#include "game/data/EquipmentItem.h"
#include "game/data/KnapsackManager.h"

DG_REGISTER_COMPONENT(EquipmentGrid);

void EquipmentGrid::OnDrop(eng::PointerEventData& /*data*/) {
    KnapsackManager& knapsack = KnapsackManager::Instance();
    if (knapsack.LastID == GridId) return;
    // The cast yields null for an empty hand as well as for other items, so one test refuses both.
    const auto* equipment = dynamic_cast<const EquipmentItem*>(knapsack.PickedItem);
    if (!equipment || equipment->EquipType != Type) return;
    knapsack.SwapItem(GridId);
    DropEventCallBack(GridItem);
}

void EquipmentGrid::Reflect(eng::Fields& f) {
    BaseGrid::Reflect(f);
    f.Enum("Type", Type,
           {"Head", "Neck", "Chest", "Ring", "Leg", "Bracer", "Boots", "Shoulder", "Belt", "Glove",
            "MainHand", "OffHand"});
}
