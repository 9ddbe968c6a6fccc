#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/ItemType.h"

namespace eng {
class Fields;
}
class BaseGrid;

/// A row of catalogue slots, filled from the catalogue's items of one type: the row's slots in hierarchy
/// order take the items from `StartIndex` on, at most `Number` of them.
class GridView : public eng::Component {
public:
    /// The catalogue type the row shows.
    ItemType Type = ItemType::AssembleParts;
    /// How many slots the row fills at most; 0 or less fills nothing.
    int32_t Number = 0;
    /// Catalogue position of the item the first slot shows.
    int32_t StartIndex = 0;
    /// The row's active slots, in hierarchy order (set by `InitItemState`).
    std::vector<BaseGrid*> dragEvents;
    /// The next slot to fill.
    int32_t index = 0;

    /// Fills the row when it first becomes active.
    void Start() override;
    /// Fills the row from the catalogue. Slots past the last one filled keep their state.
    virtual void InitItemState();

    void Reflect(eng::Fields& f);
};
