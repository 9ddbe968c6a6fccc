#pragma once
#include <optional>

#include "game/data/Model_CarDataModel.h"
#include "game/framework/Singleton.h"

/// Holds the vehicle of the last completed assembly for the level to build. Not saved.
class Model_CarDataProxy : public Singleton<Model_CarDataProxy> {
public:
    /// Absent until the first vehicle is assembled; each completed assembly stores a new record.
    std::optional<Model_CarDataModel> CurrentCarDataModel;
};
