/*
 * Finds a vehicle slot for a part released close to it. Slots enter and leave a shared list
 * through Add and Remove; Place takes the item in hand, lets FindSlot measure the distance to each
 * open slot of the part's type, and passes the drop to the nearest one within reach.
 */
#include "game/assembly/NearbyDrop.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/assembly/AssemblePartGrid.h"
#include "game/data/AssemblePartItem.h"
#include "game/data/KnapsackManager.h"

namespace {
constexpr float kReachDp = 48;
constexpr float kShortSideDp = 360;

float Cross(eng::Vec2 a, eng::Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Projects p onto the segment and clamps the projection to its ends, so beyond an end the distance
// is that to the end point. A segment of zero length counts as the point a.
float DistanceToSegment(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
    const eng::Vec2 ab{b.x - a.x, b.y - a.y}, ap{p.x - a.x, p.y - a.y};
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    const float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
    const float dx = ap.x - ab.x * t, dy = ap.y - ab.y * t;
    return std::sqrt(dx * dx + dy * dy);
}

bool IsOpen(const AssemblePartGrid* slot) {
    if (!slot->IsActiveAndEnabled() || slot->GridItem) return false;
    const auto* own = slot->GetComponent<eng::Image>();
    return !own || own->raycastTarget(); // a filled slot is shut to the pointer
}
} // namespace

float NearbyDrop::ReachPixels() {
    const float shortSide =
        static_cast<float>(std::min(eng::Platform::ScreenWidth(), eng::Platform::ScreenHeight()));
    // A short side of 1080 gives 48 * 3 = 144 pixels; one of 320 gives a factor below 1, which is
    // raised to 1, so 48.
    return kReachDp * std::max(1.0f, shortSide / kShortSideDp);
}

float NearbyDrop::DistanceToSlot(const AssemblePartGrid* slot, eng::Vec2 p) {
    // UI world space is screen pixels; the corners go round the (possibly turned) rectangle.
    eng::Vec3 c[4];
    slot->gameObject()->rectTransform()->GetWorldCorners(c);
    bool inside = true;
    float sign = 0, nearest = std::numeric_limits<float>::max();
    // The point is inside when it lies on the same side of all four edges, whichever way the
    // corners run. With corners (0,0), (0,10), (10,10), (10,0) and the point (13,5), the first
    // edge gives -130 and the third +30, so it is outside, at distance 3.
    for (int i = 0; i < 4; ++i) {
        const eng::Vec2 a{c[i].x, c[i].y}, b{c[(i + 1) % 4].x, c[(i + 1) % 4].y};
        const float side = Cross({b.x - a.x, b.y - a.y}, {p.x - a.x, p.y - a.y});
        if (side != 0) {
            if (sign == 0)
                sign = side;
            else if ((side > 0) != (sign > 0))
                inside = false;
        }
        nearest = std::min(nearest, DistanceToSegment(p, a, b));
    }
    return inside ? 0.0f : nearest;
}

AssemblePartGrid* NearbyDrop::FindSlot(const Item* item, eng::Vec2 screenPoint) {
    const auto* part = dynamic_cast<const AssemblePartItem*>(item);
    if (!part) return nullptr;
    AssemblePartGrid* best = nullptr;
    float bestDistance = ReachPixels();
    for (AssemblePartGrid* slot : _slots) {
        if (slot->Type != part->AssembleType || !IsOpen(slot)) continue;
        const float d = DistanceToSlot(slot, screenPoint);
        // A release exactly at the reach still counts, and of two equally near slots the one
        // registered later wins.
        if (d <= bestDistance) {
            best = slot;
            bestDistance = d;
        }
    }
    return best;
}

bool NearbyDrop::Place(eng::PointerEventData& data) {
    AssemblePartGrid* slot = FindSlot(KnapsackManager::Instance().PickedItem, data.position);
    if (!slot) return false;
    slot->OnDrop(data);
    // The slot's own OnDrop may leave the part in hand, so the emptied hand is what proves the
    // placement.
    return KnapsackManager::Instance().PickedItem == nullptr;
}

void NearbyDrop::Add(AssemblePartGrid* slot) {
    if (std::find(_slots.begin(), _slots.end(), slot) == _slots.end()) _slots.push_back(slot);
}

// The list holds plain pointers that FindSlot dereferences, so a slot must be removed before it is
// destroyed.
void NearbyDrop::Remove(AssemblePartGrid* slot) {
    std::erase(_slots, slot);
}
