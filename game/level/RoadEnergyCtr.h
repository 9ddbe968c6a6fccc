#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/framework/MessageData.h"

/// A road-energy object that level content can send flying: it moves to a world point while shrinking to
/// nothing over 2 s, then reports a gem's worth of energy (20) to the HUD.
class RoadEnergyCtr : public eng::Component {
public:
    /// Energy the flight reports when it ends.
    static constexpr float kEnergy = 20.0f;

    /// Flies the object to `point` (world units) and scales it to 0, both over 2 s; when both end, sends
    /// "MVC_BattlePanel_UpdateEnergy" with 20 on "MVC_BattlePanel". The flight stops with the object.
    void MoveToTarget(eng::Vec3 point);

private:
    MessageData _messageData;
};
