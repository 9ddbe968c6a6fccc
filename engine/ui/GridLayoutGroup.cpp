/*
 * Lays active children out as equal cells by writing their anchors, size and position.
 * SetLayoutNow counts them, derives columns and rows from the constraint, measures the occupied
 * block, asks StartOffset where that block begins on either axis, and hands the cells to Place one
 * by one. Reflect loads the settings from authored data. No layout result is stored, so a changed
 * setting takes effect at the next pass.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/RegisterComponent.h"

namespace eng {

DG_REGISTER_COMPONENT(GridLayoutGroup);

namespace {
int CeilDiv(int a, int b) {
    // Integer division that rounds up for positive operands: 7 children in 3 columns give (7 + 3 -
    // 1) / 3 = 3 rows. The divisor must not be zero.
    return (a + b - 1) / b;
}

void Place(RectTransform* child, Vec2 topLeftOffset, Vec2 size) {
    const Vec2 topLeft{0, 1};
    if (!(child->anchorMin() == topLeft)) child->SetAnchorMin(topLeft);
    if (!(child->anchorMax() == topLeft)) child->SetAnchorMax(topLeft);
    if (!(child->sizeDelta() == size)) child->SetSizeDelta(size);
    // With both anchors on one point, the anchored position is where the pivot sits relative to
    // that point. Offset (10, 20), size 100 x 100 and a centred pivot give (60, -70).
    Vec2 pivot = child->pivot();
    // Offsets run right and down from the parent's top-left corner.
    Vec2 pos{topLeftOffset.x + size.x * pivot.x, -topLeftOffset.y - size.y * (1 - pivot.y)};
    if (!(child->anchoredPosition() == pos)) child->SetAnchoredPosition(pos);
}
} // namespace

float GridLayoutGroup::StartOffset(int axis, float requiredSpace, Vec2 size) const {
    float available = axis == 0 ? size.x : size.y;
    float required =
        requiredSpace + (axis == 0 ? _padding.left + _padding.right : _padding.top + _padding.bottom);
    // The alignment's number is read as row * 3 + column, so 5 means factor 1 across and 0.5 down.
    // Reordering the enum would break this.
    int a = static_cast<int>(_childAlignment);
    float alignment = axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
    // The factor shares out the space left over: width 500, side paddings of 10 and a 300 wide
    // block leave 180, so centring starts at 10 + 90 = 100. An oversized block makes the remainder
    // negative and moves the start back.
    return (axis == 0 ? _padding.left : _padding.top) + (available - required) * alignment;
}

void GridLayoutGroup::SetLayoutNow() {
    RectTransform* rt = gameObject()->rectTransform();
    if (!rt) return;
    Transform* t = rt;
    // The count comes first because the block's size depends on it. Its filter must match the
    // placing loop below, or the indices would not run from 0 to n - 1.
    int n = 0;
    for (Transform* c : t->children())
        if (c->gameObject()->activeSelf() && c->gameObject()->rectTransform()) ++n;
    // Besides saving work, this keeps the upper bounds of the clamps below at 1 or more.
    if (n == 0) return;
    Vec2 size = rt->size();

    int countX = 1, countY = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        // The setter and Reflect both hold the count at 1 or more, so it can be used as a divisor.
        countX = _constraintCount;
        countY = CeilDiv(n, countX);
    } else if (_constraint == Constraint::FixedRowCount) {
        countY = _constraintCount;
        countX = CeilDiv(n, countY);
    } else {
        // A row of k cells has k - 1 gaps, so one gap is added to the space before dividing by
        // cell plus gap: 320 wide with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small
        // constant keeps an exact fit from rounding down.
        auto fit = [](float space, float cell, float gap) {
            if (cell + gap <= 0) return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
        };
        countX = fit(size.x - _padding.left - _padding.right, _cellSize.x, _spacing.x);
        countY = fit(size.y - _padding.top - _padding.bottom, _cellSize.y, _spacing.y);
    }

    // The corner's number holds two flags: the remainder means right, the quotient means lower.
    // LowerLeft is 2, giving 0 and 1.
    int cornerX = static_cast<int>(_startCorner) % 2;
    int cornerY = static_cast<int>(_startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (_startAxis == Axis::Horizontal) {
        perMainAxis = countX;
        // The block is limited to cells in use, so 3 children where 5 columns fit are aligned as 3
        // columns. perMainAxis stays unclamped, as it decides where the lines wrap.
        actualX = std::clamp(countX, 1, n);
        actualY = std::clamp(countY, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = countY;
        actualY = std::clamp(countY, 1, n);
        actualX = std::clamp(countX, 1, CeilDiv(n, perMainAxis));
    }
    Vec2 required{static_cast<float>(actualX) * _cellSize.x + static_cast<float>(actualX - 1) * _spacing.x,
                  static_cast<float>(actualY) * _cellSize.y + static_cast<float>(actualY - 1) * _spacing.y};
    Vec2 start{StartOffset(0, required.x, size), StartOffset(1, required.y, size)};

    int i = 0;
    for (Transform* c : t->children()) {
        RectTransform* child = c->gameObject()->rectTransform();
        if (!child || !c->gameObject()->activeSelf()) continue;
        int x, y;
        // With 3 cells per line, child 5 lands at column 2, row 1 when filling horizontally, and
        // at column 1, row 2 when filling vertically.
        if (_startAxis == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Starting from the right or the bottom mirrors the index within the block: of 3 columns,
        // 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        Place(child,
              {start.x + (_cellSize.x + _spacing.x) * static_cast<float>(x),
               start.y + (_cellSize.y + _spacing.y) * static_cast<float>(y)},
              _cellSize);
        // Skipped children do not advance the index, so they leave no hole in the grid.
        ++i;
    }
}

void GridLayoutGroup::Reflect(Fields& f) {
    f.Field("cellSize", _cellSize);
    f.Field("spacing", _spacing);
    if (const auto* p = f.Raw("padding")) {
        // [left, right, top, bottom]
        bool ok = p->is_array() && p->size() == 4;
        // Padding is taken whole or not at all. Testing ok first keeps an array of the wrong
        // length from being indexed.
        for (size_t i = 0; ok && i < 4; ++i)
            ok = (*p)[i].is_number();
        if (ok)
            _padding = {(*p)[0].get<float>(), (*p)[1].get<float>(), (*p)[2].get<float>(),
                        (*p)[3].get<float>()};
        else
            Log::Warning("GridLayoutGroup on \"" + gameObject()->name() +
                         "\": padding must be [left, right, top, bottom]; kept the default");
    }
    f.Enum("startCorner", _startCorner, {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"});
    f.Enum("startAxis", _startAxis, {"Horizontal", "Vertical"});
    f.Enum("childAlignment", _childAlignment, DG_TEXT_ANCHOR_NAMES);
    f.Enum("constraint", _constraint, {"Flexible", "FixedColumnCount", "FixedRowCount"});
    f.Field("constraintCount", _constraintCount);
    // The field is written directly, past the setter, so the lower bound is applied again here.
    if (_constraintCount < 1) _constraintCount = 1;
}

} // namespace eng
