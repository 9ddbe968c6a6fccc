#pragma once
#include "game/data/AssemblePartType.h"
#include "game/data/Item.h"

/// A vehicle part of the catalogue: the vehicle slot it fits.
class AssemblePartItem : public Item {
public:
    AssemblePartType AssembleType = AssemblePartType::Body;
};
