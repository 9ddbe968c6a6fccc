#pragma once
#include <cstdint>

#include "engine/core/Transform.h"

namespace eng {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0; // x,y = bottom-left corner
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

/// A UI transform: placed by anchors inside the parent's rectangle. The local position is derived from
/// the anchors, pivot and anchored position; setting the local position updates the anchored position.
/// A RectTransform whose parent is not a RectTransform (the canvas root) has a fixed size set by its owner.
class RectTransform : public Transform {
public:
    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    Vec2 pivot() const { return _pivot; }
    Vec2 anchoredPosition() const { return _anchoredPosition; }
    Vec2 sizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    /// Sets the size (for non-stretched anchors this is the size delta).
    void SetSize(Vec2 size);
    void SetLocalPosition(Vec3 p) override;

    /// The rectangle in local space (relative to the pivot). Computed once after each change of this
    /// transform's size, anchors, pivot or parent (or of a parent's rectangle), then kept.
    Rect rect() const;
    Vec2 size() const {
        const Rect r = rect();
        return {r.width, r.height};
    }
    /// The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 out[4]) const;
    /// Recomputes this transform's local position from the parent rectangle, and its children's.
    void Relayout();

    /// How many rectangles have been computed in this process (layout cost, for tests and benchmarks).
    static uint64_t RectComputations();

protected:
    void OnParentChanged() override { Relayout(); }

private:
    Vec2 ParentSize() const;
    Vec2 AnchorReference() const;
    void ApplyAnchoredPosition();
    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition{};
    Vec2 _sizeDelta{100, 100};
    mutable Rect _rect{};
    mutable bool _rectValid = false;
};

} // namespace eng
