/*
 * Registers the task component, which adds no behaviour of its own.
 */
#include "game/framework/TaskManager.h"

#include "engine/core/RegisterComponent.h"

DG_REGISTER_COMPONENT(TaskManager);
