/*
 * Registers a slot component whose item update is the base grid's, unchanged.
 */
#include "game/assembly/OtherPartGrid.h"

#include "engine/core/RegisterComponent.h"

DG_REGISTER_COMPONENT(OtherPartGrid);

void OtherPartGrid::UpdateItemState(Item* item) {
    BaseGrid::UpdateItemState(item);
}
