#pragma once
#include "game/assembly/BaseGrid.h"
#include "game/data/AssemblePartType.h"
#include "game/framework/MessageData.h"

/// A vehicle slot of a sample vehicle: takes one part of its kind, then shuts itself to the pointer and
/// reports the placement to the assembly screen.
class AssemblePartGrid : public BaseGrid {
public:
    /// The kind of part the slot takes.
    AssemblePartType Type = AssemblePartType::Body;

    /// Takes a part of the slot's kind from the hand (anything else is left to go back to its source),
    /// shuts the slot, sends "MVC_AssetmblePanel_UpdateAssembleState" and plays "Battle_DragEnd".
    void OnDrop(eng::PointerEventData& data) override;
    /// Makes the slot react to the pointer again (its own picture keeps its colour).
    void InitState();

    void Reflect(eng::Fields& f);

private:
    MessageData _messageData;
};
