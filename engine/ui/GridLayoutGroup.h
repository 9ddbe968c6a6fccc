#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

class Fields;
class RectTransform;

/// Places the active children of its object in a grid of equal cells, in child order: along the start
/// axis first, beginning at the start corner, the block of cells aligned inside the padded rectangle by
/// the child alignment. Children get top-left anchors and the cell size. Applied in LateUpdate (and by
/// SetLayoutNow); only changed values are written.
class GridLayoutGroup : public Component {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Vec2 cellSize() const { return _cellSize; }
    void SetCellSize(Vec2 v) { _cellSize = v; }
    Vec2 spacing() const { return _spacing; }
    void SetSpacing(Vec2 v) { _spacing = v; }
    Padding padding() const { return _padding; }
    void SetPadding(Padding p) { _padding = p; }
    Corner startCorner() const { return _startCorner; }
    void SetStartCorner(Corner c) { _startCorner = c; }
    Axis startAxis() const { return _startAxis; }
    void SetStartAxis(Axis a) { _startAxis = a; }
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor a) { _childAlignment = a; }
    Constraint constraint() const { return _constraint; }
    void SetConstraint(Constraint c) { _constraint = c; }
    int constraintCount() const { return _constraintCount; }
    void SetConstraintCount(int n) { _constraintCount = n < 1 ? 1 : n; }

    /// Lays the children out at once.
    void SetLayoutNow();
    void LateUpdate() override { SetLayoutNow(); }

    void Reflect(Fields& f);

private:
    float StartOffset(int axis, float requiredSpace, Vec2 size) const;
    Vec2 _cellSize{100, 100};
    Vec2 _spacing{0, 0};
    Padding _padding;
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

} // namespace eng
