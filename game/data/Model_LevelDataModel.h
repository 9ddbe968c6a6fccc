#pragma once
#include <cstdint>
#include <string>

/// One level of the level table. The digits of `Name` give the level's number and its save tag.
class Model_LevelDataModel {
public:
    /// The level's name, for example "Level00".
    std::string Name;
    /// Whether the level has been won (not saved).
    bool IsVictory = false;
    /// Stars of the level; carried, used by nothing in the game (not saved).
    int32_t StarCount = 0;
};
