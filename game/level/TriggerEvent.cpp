/*
 * Exposes two events as named fields and fires one when a player collider enters and the other
 * when one leaves; other colliders are ignored.
 */
#include "game/level/TriggerEvent.h"

#include "engine/core/Fields.h"
#include "engine/core/RegisterComponent.h"
#include "engine/physics/Collider2D.h"
#include "game/level/PlayerTag.h"

DG_REGISTER_COMPONENT(TriggerEvent);

void TriggerEvent::Reflect(eng::Fields& f) {
    f.Field("EnterCallBack", EnterCallBack);
    f.Field("ExitCallBack", ExitCallBack);
}

void TriggerEvent::OnTriggerEnter2D(eng::Collider2D* other) {
    if (PlayerTag::Is(other)) EnterCallBack.Invoke();
}

void TriggerEvent::OnTriggerExit2D(eng::Collider2D* other) {
    if (PlayerTag::Is(other)) ExitCallBack.Invoke();
}
