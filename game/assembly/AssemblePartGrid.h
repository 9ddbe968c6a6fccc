#pragma once
#include "engine/core/Math.h"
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
    /// Makes the slot react to the pointer again and shows its outline (its own picture) as authored.
    void InitState();

    void Reflect(eng::Fields& f);

protected:
    /// A shown slot can catch parts let go near it (NearbyDrop).
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    MessageData _messageData;
    /// The outline's authored colour, kept while a placed part hides it.
    eng::Color _outlineColor;
    bool _outlineHidden = false;
};
