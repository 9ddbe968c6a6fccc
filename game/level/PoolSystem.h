#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/framework/MessageData.h"

namespace eng {
class GameObject;
}

/// A pool (mud, lava, slime): a "Player" collider entering shows the descendant "WaterMask" and sends
/// "MVC_BattlePanel_GameOver" — once per entering collider.
class PoolSystem : public eng::Component {
protected:
    void Start() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;

private:
    eng::Handle<eng::GameObject> _waterMask;
    MessageData _messageData;
};
