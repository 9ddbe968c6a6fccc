#pragma once
#include "engine/core/Component.h"

/// Water: a "Player" collider entering plays "Battle_CrossWater" once.
class WaterCtr : public eng::Component {
protected:
    void OnTriggerEnter2D(eng::Collider2D* other) override;
};
