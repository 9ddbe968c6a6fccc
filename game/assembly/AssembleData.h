#pragma once
#include <string>
#include <utility>

/// The placement report a vehicle slot sends to the assembly screen.
class AssembleData {
public:
    /// The name of the vehicle slot object ("BadyGrid", "LeftWhellGrid", ...).
    std::string GridName;
    /// The name of the placed part's picture, suffix included (cut at the first "(" to get the part name).
    std::string spriteName;

    AssembleData() = default;
    AssembleData(std::string gridName, std::string sprite)
        : GridName(std::move(gridName)), spriteName(std::move(sprite)) {}
};
