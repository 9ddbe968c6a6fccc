/*
 * Runs one item slot: its picture, its registration and its part in a drag. Awake must come first,
 * since it gives the slot the id that the pointer handlers pass to KnapsackManager's SwapItem. The
 * manager's LastID and PickedItem are shared by the slots and tell a handler whether the drag
 * began here and whether an item is still in hand. On a drop or drag end the swap comes first,
 * then the ratio is fitted, then listeners receive the slot's current item.
 */
#include "game/assembly/BaseGrid.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Transform.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/assembly/NearbyDrop.h"
#include "game/data/Item.h"
#include "game/data/KnapsackManager.h"

DG_REGISTER_COMPONENT(BaseGrid);

void BaseGrid::Awake() {
    // Increments before assigning, so the first slot gets 1 and 0 is left to mean that Awake has
    // not run.
    GridId = ++_nextGridId;
    eng::Transform* child = transform()->Find("Item");
    _item = child ? child->gameObject() : nullptr;
    if (!_item) {
        eng::Log::Error("slot \"" + name() + "\" has no child \"Item\"; it shows nothing");
    } else {
        GridCanvasGroup = _item->GetComponent<eng::CanvasGroup>();
        if (!GridCanvasGroup) GridCanvasGroup = _item->AddComponent<eng::CanvasGroup>();
        if (IsFit) {
            aspectRatioFitter = _item->GetComponent<eng::AspectRatioFitter>();
            if (aspectRatioFitter)
                aspectRatioFitter->SetAspectMode(eng::AspectRatioFitter::Mode::FitInParent);
        }
        GridImage = _item->GetComponent<eng::Image>();
        if (!GridImage) eng::Log::Error("slot \"" + name() + "\": its \"Item\" has no picture");
        // Transparency hides the empty slot's picture while the child object itself stays active.
        GridCanvasGroup->SetAlpha(0);
    }
    KnapsackManager::Instance().AddKnapsackItem(this);
}

void BaseGrid::OnDestroy() {
    if (GridId != 0) KnapsackManager::Instance().RemoveKnapsackItem(GridId);
}

void BaseGrid::UpdateItemState(Item* item) {
    if (!item) {
        ClearGridInfo();
        return;
    }
    GridItem = item;
    ItemID = item->ID;
    if (GridImage) GridImage->SetSprite(item->ItemSprite);
    // The height test prevents a division by zero; a 200 by 100 sprite gives a ratio of 2.
    if (aspectRatioFitter && item->ItemSprite && item->ItemSprite->rect.height > 0)
        aspectRatioFitter->SetAspectRatio(item->ItemSprite->rect.width / item->ItemSprite->rect.height);
    if (GridCanvasGroup) GridCanvasGroup->SetAlpha(1);
}

void BaseGrid::ClearGridInfo() {
    GridItem = nullptr;
    if (GridImage && GridImage->sprite()) GridImage->SetSprite(static_cast<const eng::Sprite*>(nullptr));
    if (GridCanvasGroup) GridCanvasGroup->SetAlpha(0);
    if (GridId != 0) KnapsackManager::Instance().AddKnapsackItem(this); // 0: not created yet
}

void BaseGrid::FitAspect() {
    if (!aspectRatioFitter || !GridImage || !GridImage->sprite()) return;
    const eng::Rect& r = GridImage->sprite()->rect;
    if (r.height > 0) aspectRatioFitter->SetAspectRatio(r.width / r.height);
}

void BaseGrid::OnBeginDrag(eng::PointerEventData& /*data*/) {
    KnapsackManager::Instance().SwapItem(GridId);
}

void BaseGrid::OnDrag(eng::PointerEventData& /*data*/) {}

void BaseGrid::OnDrop(eng::PointerEventData& /*data*/) {
    KnapsackManager& knapsack = KnapsackManager::Instance();
    // A drop on the slot where the drag began is left to OnEndDrag, which does the swap; swapping
    // here too would exchange twice.
    if (knapsack.LastID == GridId) return;
    knapsack.SwapItem(GridId);
    FitAspect();
    DropEventCallBack(GridItem);
}

void BaseGrid::OnEndDrag(eng::PointerEventData& data) {
    KnapsackManager& knapsack = KnapsackManager::Instance();
    // Still holding what this slot lifted (no slot took it): a vehicle slot close by may catch it.
    if (knapsack.LastID == GridId && knapsack.PickedItem) NearbyDrop::Place(data);
    // Runs after the nearby attempt, because this swap takes the item out of the hand that Place
    // needs.
    knapsack.SwapItem(GridId);
    FitAspect();
    DragEndEventCallBack(GridItem);
}

void BaseGrid::DropEventCallBack(Item* item) {
    DropEvent.Invoke(item);
}

void BaseGrid::DragEndEventCallBack(Item* item) {
    DragEndEvent.Invoke(item);
}

void BaseGrid::Reflect(eng::Fields& f) {
    f.Field("IsFit", IsFit);
}
