#pragma once
#include "game/assembly/BaseGrid.h"

/// A catalogue slot of an arm, a small arm or a bucket; behaves as the plain slot.
class OtherPartGrid : public BaseGrid {
public:
    void UpdateItemState(Item* item) override;
};
