/*
 * Reacts to the player entering the trigger by showing a mask object and reporting the end of the
 * game. Start looks the mask up once and keeps it in a handle for the trigger to use.
 */
#include "game/level/PoolSystem.h"

#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "game/framework/MsgCenter.h"
#include "game/framework/SysConst.h"
#include "game/level/PlayerTag.h"
#include "game/util/TransformExtension.h"

DG_REGISTER_COMPONENT(PoolSystem);

void PoolSystem::Start() {
    eng::Transform* mask = TransformExtension::FindRecursively(gameObject(), "WaterMask");
    if (!mask) eng::Log::Error("PoolSystem \"" + name() + "\": no descendant \"WaterMask\"");
    _waterMask = mask ? mask->gameObject() : nullptr;
}

void PoolSystem::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!PlayerTag::Is(other)) return;
    // A missing mask costs only the picture; the message below is sent either way.
    if (eng::GameObject* mask = _waterMask.Get()) mask->SetActive(true);
    _messageData.Key = SysConst::MVC_BattlePanel_GameOver;
    MsgCenter::SendMessage(SysConst::MVC_BattlePanel, _messageData);
}
