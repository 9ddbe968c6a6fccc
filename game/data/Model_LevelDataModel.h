#pragma once
#include <cstdint>
#include <string>

/// One level of the level table. The digits of `Name` give the level's number and its save tag.
class Model_LevelDataModel {
public:
    /// The level's name, for example "Level00".
    std::string Name;
    /// Whether the level has been won; restored from the kept stars.
    bool IsVictory = false;
    /// The best stars of the level's won runs, 0 to 3; kept in the save store.
    int32_t StarCount = 0;
};
