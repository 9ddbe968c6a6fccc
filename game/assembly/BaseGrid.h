#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "game/assembly/ItemCallBackEvent.h"

namespace eng {
class AspectRatioFitter;
class CanvasGroup;
class Fields;
class GameObject;
class Image;
class Text;
} // namespace eng
class Item;

/// A draggable and droppable item slot. The slot shows its item through its direct child "Item" (a
/// picture with a canvas group and, optionally, an aspect-ratio fitter) and registers itself with the
/// catalogue's slot registry, whose `SwapItem` exchanges the item in hand with a slot's item: a drag lifts
/// the item into the hand, a drop exchanges the hand with the slot under the pointer, and the end of the
/// drag puts whatever is in hand back into the slot where it began. The event system delivers the drop
/// before the end of the drag; everything here relies on that order.
class BaseGrid : public eng::Component,
                 public eng::IBeginDragHandler,
                 public eng::IDragHandler,
                 public eng::IDropHandler,
                 public eng::IEndDragHandler {
public:
    /// The item the slot holds, or null. Catalogue items live for the run.
    Item* GridItem = nullptr;
    /// The slot's id: non-zero and distinct among all slots; set at creation.
    int32_t GridId = 0;
    /// `ID` of the last item shown by `UpdateItemState`; kept when the slot is cleared.
    int32_t ItemID = 0;
    /// The canvas group of the child "Item".
    eng::CanvasGroup* GridCanvasGroup = nullptr;
    /// The picture of the child "Item".
    eng::Image* GridImage = nullptr;
    /// A count text some slot layouts carry; this game's slots have none.
    eng::Text* GridNumText = nullptr;
    /// The listeners told after a drop on this slot.
    ItemCallBackEvent DropEvent;
    /// The listeners told after a drag that began on this slot ends.
    ItemCallBackEvent DragEndEvent;
    /// Whether the slot keeps the shown picture's proportions through the fitter of its "Item" child.
    bool IsFit = true;

    /// Creation step: id, the "Item" child's group, fitter and picture, nothing shown, registration.
    void Awake() override;
    /// Takes its registration with it: ids are not reused, so the registry holds only slots that exist.
    void OnDestroy() override;

    /// Shows `item` in the slot (null clears the slot).
    virtual void UpdateItemState(Item* item);
    /// Empties the slot: no item, no picture, transparent; registers it again (no change when registered).
    void ClearGridInfo();

    void OnBeginDrag(eng::PointerEventData& data) override;
    /// Nothing: the floating picture follows the pointer by itself.
    void OnDrag(eng::PointerEventData& data) final;
    void OnDrop(eng::PointerEventData& data) override;
    void OnEndDrag(eng::PointerEventData& data) override;
    /// Tells the drop listeners about `item`.
    virtual void DropEventCallBack(Item* item);
    /// Tells the drag-end listeners about `item`.
    virtual void DragEndEventCallBack(Item* item);

    void Reflect(eng::Fields& f);

protected:
    /// When the fitter exists and the picture shows a sprite, fits the ratio to the sprite's proportions.
    void FitAspect();

    /// The child "Item".
    eng::GameObject* _item = nullptr;
    /// The fitter of the child "Item", or null.
    eng::AspectRatioFitter* aspectRatioFitter = nullptr;

private:
    static inline int32_t _nextGridId = 0;
};
