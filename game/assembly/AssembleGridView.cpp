/*
 * Registers the part list's row type as a component.
 */
#include "game/assembly/AssembleGridView.h"

#include "engine/core/RegisterComponent.h"

DG_REGISTER_COMPONENT(AssembleGridView);
