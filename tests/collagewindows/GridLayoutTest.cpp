/*
 * Checks the grid layout helpers with tables of cases. LayOutGrid fits cells of a given size and
 * gap into a width and counts the rows needed for all items; GridCell gives an item's rectangle;
 * GridItemAt maps a point back to an item or -1. The expected values follow columns = width /
 * (cell + gap), capped at the item count, with width and height summing the cells and the gaps
 * between them.
 */
#include "collagewindows/GridLayout.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

struct LayoutCase {
    const char* what;
    int items, width, cell, gap;
    GridLayout expected;
};

TEST(GridLayout, ColumnsFitTheControlAndRowsHoldEveryItem) {
    // For the palette, 208 / 26 gives 8 columns and 40 items fill 5 rows, so the width is 8*18 +
    // 7*8 = 200 and the height 5*18 + 4*8 = 122. A width of 25 fits no cell and gap, so everything
    // is zero.
    const LayoutCase cases[] = {
        {"no items", 0, 208, 18, 8, {0, 0, 0, 0}},
        {"one item", 1, 208, 18, 8, {1, 1, 18, 18}},
        {"the palette", 40, 208, 18, 8, {8, 5, 200, 122}},
        {"a partly filled last row", 41, 208, 18, 8, {8, 6, 200, 148}},
        {"fewer items than columns", 3, 208, 18, 8, {3, 1, 70, 18}},
        {"exactly one cell and gap wide", 41, 26, 18, 8, {1, 41, 18, 41 * 18 + 40 * 8}},
        {"narrower than a cell and gap", 41, 25, 18, 8, {0, 0, 0, 0}},
        {"a control of no width", 5, 0, 18, 8, {0, 0, 0, 0}},
        {"the frame icons", 11, 220, 40, 4, {5, 3, 216, 128}},
    };
    for (const LayoutCase& c : cases) {
        const GridLayout layout = LayOutGrid(c.items, c.width, c.cell, c.gap);
        EXPECT_EQ(layout.columns, c.expected.columns) << c.what;
        EXPECT_EQ(layout.rows, c.expected.rows) << c.what;
        EXPECT_EQ(layout.width, c.expected.width) << c.what;
        EXPECT_EQ(layout.height, c.expected.height) << c.what;
    }
}

TEST(GridLayout, CellsGoRowByRowAndPointsFindThem) {
    const GridLayout layout = LayOutGrid(41, 208, 18, 8);
    EXPECT_EQ(GridCell(layout, 0, 18, 8), (Rect{0, 0, 18, 18}));
    // Item 9 is row 1, column 1 of 8, starting at 26 = 18 + 8 on both axes; item 40 starts row 5
    // at y 130.
    EXPECT_EQ(GridCell(layout, 9, 18, 8), (Rect{26, 26, 44, 44}));
    EXPECT_EQ(GridCell(layout, 40, 18, 8), (Rect{0, 130, 18, 148}));
    EXPECT_TRUE(GridCell(layout, -1, 18, 8).IsEmpty());
    EXPECT_TRUE(GridCell(LayOutGrid(0, 208, 18, 8), 0, 18, 8).IsEmpty());

    struct {
        int x, y, item;
    } points[] = {
        {0, 0, 0},    {17, 17, 0},  {26, 26, 9},  {43, 43, 9},    {18, 0, -1}, // in a gap
        {0, 25, -1},  {-1, 0, -1},  {0, 130, 40}, {26, 130, -1},               // past the last item
        {207, 0, -1}, {0, 200, -1}, {182, 0, 7},  {199, 121, 39},
    };
    for (const auto& p : points)
        EXPECT_EQ(GridItemAt(layout, 41, p.x, p.y, 18, 8), p.item) << p.x << "," << p.y;
    EXPECT_EQ(GridItemAt(LayOutGrid(0, 208, 18, 8), 0, 0, 0, 18, 8), -1);
}

} // namespace
} // namespace ornell
