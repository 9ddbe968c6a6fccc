#pragma once
#include "engine/core/Component.h"

/// Marks a box object of the level (the boxes a collection looks up below a hit target's grandparent).
class BoxCtr : public eng::Component {};
