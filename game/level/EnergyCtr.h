#pragma once
#include "engine/core/Component.h"
#include "game/framework/MessageData.h"

namespace eng {
class Transform;
}

/// A roadside energy pickup. Its two spinners "EnemyTip00" and "EnemyTip01" turn a full circle every 6 s
/// without end. The first collider tagged "SArm" (the vehicle's small arm) or "Player" (its body) that
/// enters its trigger area takes it: the pickup rises 3 units over 0.5 s, then reports 2 energy to the
/// HUD ("MVC_BattlePanel_UpdateEnergy", float) and deactivates itself. Later entries change nothing.
class EnergyCtr : public eng::Component {
public:
    /// Energy one pickup is worth.
    static constexpr float kEnergy = 2.0f;

    /// The pickup has been taken (set once, never cleared).
    bool isOver() const { return _isOver; }

protected:
    /// Finds the spinners and starts their endless turn.
    void Awake() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;

private:
    void Spin(eng::Transform* spinner, const char* name);

    eng::Transform* _enemyTip00 = nullptr;
    eng::Transform* _enemyTip01 = nullptr;
    MessageData _messageData;
    bool _isOver = false;
};
