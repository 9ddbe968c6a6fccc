#pragma once
#include <string_view>

/// What a body's part name selects on the assembly screen: its sample vehicle and the values of the
/// finish (where the sample settles, where the hopper drives, the hopper's pictures).
struct AssembleBodyEntry {
    std::string_view Body;
    std::string_view SampleVehicle;
    float EndPointOfFall;
    int HopperMovePosX;
    std::string_view HopperBody;
    std::string_view HopperWhell;
};

/// The body table of the assembly screen.
class AssembleBodyTable {
public:
    /// The entry of the body `body` (a part name, without suffix), or null when it is not a listed body.
    static const AssembleBodyEntry* Find(std::string_view body);
};
