/*
 * Routes a click on its own object to EscapeKey::Apply, which picks the step from the panel on
 * top.
 */
#include "game/screens/BackButton.h"

#include "engine/core/RegisterComponent.h"
#include "engine/ui/ClickListener.h"
#include "game/screens/EscapeKey.h"

DG_REGISTER_COMPONENT(BackButton);

void BackButton::Awake() {
    eng::ClickListener::Get(gameObject())->AddListener([](eng::GameObject*) { EscapeKey::Apply(); });
}
