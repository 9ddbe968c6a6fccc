/*
 * Plays a one-shot sound for each player collider that enters, so a vehicle with two such
 * colliders triggers it twice.
 */
#include "game/level/WaterCtr.h"

#include "engine/core/RegisterComponent.h"
#include "game/framework/AudioManager.h"
#include "game/framework/SysConst.h"
#include "game/level/PlayerTag.h"

DG_REGISTER_COMPONENT(WaterCtr);

void WaterCtr::OnTriggerEnter2D(eng::Collider2D* other) {
    if (PlayerTag::Is(other)) AudioManager::Instance()->PlayOneShot(SysConst::ASSET_AUDIO_BA_CROSSWATER);
}
