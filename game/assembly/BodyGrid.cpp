/*
 * Announces the shown body's picture name on the message bus, then lets the base slot lift the
 * body; the name comes from the slot's own picture, so it is read before the swap.
 */
#include "game/assembly/BodyGrid.h"

#include "engine/core/RegisterComponent.h"
#include "engine/ui/Image.h"
#include "game/framework/MsgCenter.h"
#include "game/framework/SysConst.h"

DG_REGISTER_COMPONENT(BodyGrid);

void BodyGrid::OnBeginDrag(eng::PointerEventData& data) {
    if (!GridImage || !GridImage->sprite()) return;
    _messageData.Key = SysConst::MVC_AssemblePanel_UpdateCarSample;
    _messageData.Values = GridImage->spriteName();
    MsgCenter::SendMessage(SysConst::MVC_AssemblePanel, _messageData);
    BaseGrid::OnBeginDrag(data);
}

void BodyGrid::UpdateItemState(Item* item) {
    BaseGrid::UpdateItemState(item);
}
