#pragma once
#include "game/assembly/BaseGrid.h"

/// A catalogue slot of a wheel. It shows its wheel twice, as a pair ("Item" and "Item (1)"), and is never
/// emptied: a drag takes the wheel into the hand while the slot keeps showing it, so one wheel can go on
/// both wheel slots of the vehicle.
class WhellGrid : public BaseGrid {
public:
    /// The base step, then "Item (1)" shows the same picture and is made visible.
    void UpdateItemState(Item* item) override;
    /// Lifts the wheel and shows it again at once.
    void OnBeginDrag(eng::PointerEventData& data) override;
    /// Takes a drop only while the slot holds no vehicle part.
    void OnDrop(eng::PointerEventData& data) override;
    /// Empties the hand; nothing goes back into the slot, which still shows its wheel.
    void OnEndDrag(eng::PointerEventData& data) override;
};
