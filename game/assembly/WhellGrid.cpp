/*
 * Runs a slot that lends its item without losing it. The drag start swaps the item into the hand
 * and refills the slot, and the drag end clears the hand. LastID, written by each successful
 * SwapItem, links the handlers: it tells whether another slot has swapped in between.
 */
#include "game/assembly/WhellGrid.h"

#include "engine/core/GameObject.h"
#include "engine/core/RegisterComponent.h"
#include "engine/ui/Image.h"
#include "game/assembly/NearbyDrop.h"
#include "game/data/Item.h"
#include "game/data/KnapsackManager.h"
#include "game/util/TransformExtension.h"

DG_REGISTER_COMPONENT(WhellGrid);

void WhellGrid::UpdateItemState(Item* item) {
    BaseGrid::UpdateItemState(item);
    eng::Transform* twin = TransformExtension::FindRecursively(transform(), "Item (1)");
    if (!twin) return;
    const eng::Sprite* shown = GridImage ? GridImage->sprite() : nullptr;
    if (auto* image = twin->gameObject()->GetComponent<eng::Image>()) image->SetSprite(shown);
    // Without a picture the twin would draw a plain rectangle, so it shows only with one.
    twin->gameObject()->SetActive(shown != nullptr);
}

void WhellGrid::OnBeginDrag(eng::PointerEventData& /*data*/) {
    KnapsackManager& knapsack = KnapsackManager::Instance();
    knapsack.SwapItem(GridId);
    // The swap has just emptied the slot and made it transparent, so the lifted item is handed
    // straight back to it.
    UpdateItemState(knapsack.PickedItem);
}

void WhellGrid::OnDrop(eng::PointerEventData& /*data*/) {
    KnapsackManager& knapsack = KnapsackManager::Instance();
    // LastID still names this slot when its own item is let go over it; a swap would be pointless.
    if (knapsack.LastID == GridId) return;
    if (GridItem && GridItem->Type == ItemType::AssembleParts) return;
    knapsack.SwapItem(GridId);
    FitAspect();
    DropEventCallBack(GridItem);
}

void WhellGrid::OnEndDrag(eng::PointerEventData& data) {
    KnapsackManager& knapsack = KnapsackManager::Instance();
    // An unchanged LastID means no other slot has swapped since the lift, so a nearby slot gets
    // its chance before the hand is cleared.
    if (knapsack.LastID == GridId && knapsack.PickedItem) NearbyDrop::Place(data);
    knapsack.PickedItem = nullptr;
    DragEndEventCallBack(GridItem);
}
