/*
 * Relays the engine's visibility callback to a listener, if one is set.
 */
#include "game/level/VisibleBubbleUp.h"

#include "engine/core/RegisterComponent.h"

DG_REGISTER_COMPONENT(VisibleBubbleUp);

void VisibleBubbleUp::OnBecameVisible() {
    if (objectBecameVisible) objectBecameVisible(this);
}
