#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {
struct PointerEventData;
}
class AssemblePartGrid;
class Item;

/// Lets a part land on its vehicle slot when it is let go near the slot rather than exactly on it: small
/// fingers on a phone release where the hint hand's palm is, not where its fingertip points. The open
/// vehicle slots register themselves while they are shown; a drag that ends with the part still in hand
/// offers it here before it goes back to the part list.
class NearbyDrop {
public:
    /// How far beyond a slot's edge a release still counts, in screen pixels: 48 density-independent pixels
    /// (about a fingertip, 9 mm). The screen's short side is taken as 360 of them, the smallest phone in
    /// landscape, so the reach is at least 48 of the device's own units on every phone and tablet.
    static float ReachPixels();
    /// The distance in screen pixels from `screenPoint` to `slot`'s rectangle (0 inside it; rotations
    /// and scales of the slot and its parents included).
    static float DistanceToSlot(const AssemblePartGrid* slot, eng::Vec2 screenPoint);
    /// The open, shown vehicle slot taking `item` whose rectangle is nearest to `screenPoint` within the
    /// reach, or nullptr.
    static AssemblePartGrid* FindSlot(const Item* item, eng::Vec2 screenPoint);
    /// At the end of a drag that no slot took: puts the part in hand on the slot `FindSlot` picks for the
    /// release point, as a drop there would. True when it was placed.
    static bool Place(eng::PointerEventData& data);

    static void Add(AssemblePartGrid* slot);
    static void Remove(AssemblePartGrid* slot);

private:
    static inline std::vector<AssemblePartGrid*> _slots;
};
