#pragma once
#include "engine/core/SceneEvent.h"

/// Holder of a MovingPlatform's arrival event.
class FinishedCallBack {
public:
    /// Fired on each node arrival in the forward direction.
    eng::SceneEvent callBack;
};
