#pragma once
#include "game/assembly/BaseGrid.h"
#include "game/data/EquipmentType.h"

/// An equipment slot of the framework: takes only equipment of its kind. No screen of this game uses it.
class EquipmentGrid : public BaseGrid {
public:
    /// The kind of equipment the slot takes.
    EquipmentType Type = EquipmentType::Head;

    /// Exchanges the hand with the slot when the hand holds equipment of the slot's kind.
    void OnDrop(eng::PointerEventData& data) override;

    void Reflect(eng::Fields& f);
};
