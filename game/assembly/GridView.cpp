/*
 * Copies a window of the catalogue's list for one type into the slots below this object, one item
 * per slot, once at start and again whenever `InitItemState` is called.
 */
#include "game/assembly/GridView.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/RegisterComponent.h"
#include "game/assembly/BaseGrid.h"
#include "game/data/KnapsackManager.h"

DG_REGISTER_COMPONENT(GridView);

void GridView::Start() {
    InitItemState();
}

void GridView::InitItemState() {
    dragEvents.clear();
    gameObject()->GetComponentsInChildren<BaseGrid>(dragEvents, false);
    index = 0;
    if (Number <= 0) return;
    const ItemTable* items = KnapsackManager::Instance().GetItemDataInfoByType(Type);
    if (!items || StartIndex < 0) return;
    const auto slots = static_cast<int32_t>(dragEvents.size());
    const auto count = static_cast<int32_t>(items->size());
    // The shortest of slots, `Number` and remaining items ends the fill: with 6 slots, `Number` 4,
    // `StartIndex` 5 and 7 items, only items 5 and 6 are shown.
    while (index < slots && index < Number && StartIndex + index < count) {
        dragEvents[static_cast<size_t>(index)]->UpdateItemState(
            items->at(static_cast<size_t>(StartIndex + index)).get());
        ++index;
    }
}

void GridView::Reflect(eng::Fields& f) {
    f.Enum("Type", Type, {"Consumable", "Material", "Equipment", "AssembleParts"});
    f.Field("Number", Number);
    f.Field("StartIndex", StartIndex);
}
