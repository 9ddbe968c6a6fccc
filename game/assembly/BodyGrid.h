#pragma once
#include "game/assembly/BaseGrid.h"
#include "game/framework/MessageData.h"

/// A catalogue slot of a body: the start of its drag switches the assembly screen to that body's sample
/// vehicle before the body is lifted.
class BodyGrid : public BaseGrid {
public:
    /// Sends "MVC_AssemblePanel_UpdateCarSample" with the shown picture's name, then lifts the body.
    /// A slot that shows no picture does nothing.
    void OnBeginDrag(eng::PointerEventData& data) override;
    void UpdateItemState(Item* item) override;

private:
    MessageData _messageData;
};
