/*
 * Only registers the component, which has no data or behaviour of its own.
 */
#include "game/level/BoxCtr.h"

#include "engine/core/RegisterComponent.h"

DG_REGISTER_COMPONENT(BoxCtr);
