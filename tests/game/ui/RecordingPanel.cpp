/*
 * Registers RecordingPanel as a component, so templates can name it by type.
 */
#include "RecordingPanel.h"

#include "engine/core/RegisterComponent.h"

DG_REGISTER_COMPONENT(RecordingPanel);
