/*
 * Checks where a grid puts its children and how an aspect-ratio fitter sizes its rectangle. The
 * grid tests build boxes, configure the group, call `SetLayoutNow` and compare the corners
 * measured by `Cell` with cells worked out by hand. The fitter is read straight after its setters,
 * with no layout call in between.
 */
#include "UITestSupport.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/GridLayoutGroup.h"

using namespace eng;
using uitest::UITest;

namespace {
// The top-left corner of a child relative to the grid's top-left corner, y growing downwards.
Vec2 Cell(GameObject* grid, int i) {
    // Corner 1 is the top-left one. World y grows upwards, so the child is subtracted from the
    // grid to make it grow downwards, and dividing by kScale turns screen pixels back into canvas
    // units.
    Vec3 g[4], c[4];
    grid->rectTransform()->GetWorldCorners(g);
    grid->ChildAt(static_cast<size_t>(i))->rectTransform()->GetWorldCorners(c);
    return {(c[1].x - g[1].x) / uitest::kScale, (g[1].y - c[1].y) / uitest::kScale};
}
} // namespace

TEST_F(UITest, GridPlacesCellsByCornerAxisAndAlignment) {
    // Start corner and axis decide which cell of the block comes first and where the next one
    // lies; the alignment places the whole block in the grid. A 3 x 2 block takes 320 x 210 and
    // leaves 80 x 90, so centred it starts at (40, 45). Filled by columns, four children need just
    // two columns, so from the lower right the first sits at (110, 110).
    struct Case {
        const char* what;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        TextAnchor align;
        std::vector<Vec2> cells; // first three children
    };
    using C = GridLayoutGroup::Corner;
    using A = GridLayoutGroup::Axis;
    // Grid 400x300, cells 100x100, spacing 10: 3 columns x 2 rows fit; 4 children.
    const Case cases[] = {
        {"upper-left rows", C::UpperLeft, A::Horizontal, TextAnchor::UpperLeft, {{0, 0}, {110, 0}, {220, 0}}},
        {"upper-left columns",
         C::UpperLeft,
         A::Vertical,
         TextAnchor::UpperLeft,
         {{0, 0}, {0, 110}, {110, 0}}},
        {"upper-right rows",
         C::UpperRight,
         A::Horizontal,
         TextAnchor::UpperLeft,
         {{220, 0}, {110, 0}, {0, 0}}},
        {"lower-right columns",
         C::LowerRight,
         A::Vertical,
         TextAnchor::UpperLeft,
         {{110, 110}, {110, 0}, {0, 110}}},
        {"centred block",
         C::UpperLeft,
         A::Horizontal,
         TextAnchor::MiddleCenter,
         {{40, 45}, {150, 45}, {260, 45}}},
        {"lower-right aligned",
         C::UpperLeft,
         A::Horizontal,
         TextAnchor::LowerRight,
         {{80, 90}, {190, 90}, {300, 90}}},
    };
    for (const Case& c : cases) {
        GameObject* grid = Box("Grid", {0, 0}, {400, 300}, nullptr, false);
        for (int i = 0; i < 4; ++i)
            Box("Cell" + std::to_string(i), {0, 0}, {10, 10}, grid);
        auto* g = grid->AddComponent<GridLayoutGroup>();
        g->SetCellSize({100, 100});
        g->SetSpacing({10, 10});
        g->SetStartCorner(c.corner);
        g->SetStartAxis(c.axis);
        g->SetChildAlignment(c.align);
        g->SetLayoutNow();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(Cell(grid, i).x, c.cells[static_cast<size_t>(i)].x, 0.01f) << c.what << " cell " << i;
            EXPECT_NEAR(Cell(grid, i).y, c.cells[static_cast<size_t>(i)].y, 0.01f) << c.what << " cell " << i;
        }
        // The children were made 10 x 10; the layout resizes them to the cell.
        EXPECT_EQ(grid->ChildAt(0)->rectTransform()->size(), (Vec2{100, 100}));
        // Destroy only marks the grid, so it is also switched off before the next case builds its
        // own.
        Object::Destroy(grid);
        grid->SetActive(false);
    }
}

TEST_F(UITest, GridConstraintCountAndInactiveChildren) {
    GameObject* grid = Box("Grid", {0, 0}, {1000, 1000}, nullptr, false);
    for (int i = 0; i < 5; ++i)
        Box("Cell" + std::to_string(i), {0, 0}, {10, 10}, grid);
    grid->ChildAt(1)->SetActive(false);
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->SetCellSize({100, 50});
    // The width has room for ten columns; the fixed count cuts that to two.
    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(2);
    g->SetLayoutNow();
    // The inactive child leaves no gap, so child 2 takes the second cell. Entry 1 is filler that
    // keeps the indexes equal to the child numbers.
    const Vec2 expected[] = {{0, 0}, {0, 0}, {100, 0}, {0, 50}, {100, 50}}; // child 1 is inactive
    for (int i : {0, 2, 3, 4}) {
        EXPECT_NEAR(Cell(grid, i).x, expected[i].x, 0.01f) << "child " << i;
        EXPECT_NEAR(Cell(grid, i).y, expected[i].y, 0.01f) << "child " << i;
    }
}

TEST_F(UITest, AspectRatioFitterFitsInsideTheParent) {
    GameObject* slot = Box("Slot", {0, 0}, {200, 100}, nullptr, false);
    GameObject* item = Box("Item", {30, 30}, {10, 10}, slot);
    auto* f = item->AddComponent<AspectRatioFitter>();
    f->SetAspectMode(AspectRatioFitter::Mode::FitInParent);
    // The ratio is width over height. Full width would need a height of 400, so the height
    // decides: 100 * 0.5 = 50.
    f->SetAspectRatio(0.5f); // tall picture in a wide slot: full height
    EXPECT_EQ(item->rectTransform()->size(), (Vec2{50, 100}));
    EXPECT_EQ(item->rectTransform()->anchoredPosition(), (Vec2{0, 0}));
    f->SetAspectRatio(4); // wide picture: full width
    EXPECT_EQ(item->rectTransform()->size(), (Vec2{200, 50}));
    f->SetAspectMode(AspectRatioFitter::Mode::EnvelopeParent);
    // Enveloping has to cover the slot. Full width would be just 50 high, so the height of 100
    // decides and the width grows to 400.
    EXPECT_EQ(item->rectTransform()->size(), (Vec2{400, 100}));
}
