#pragma once

#include "raster/Geometry.h"

namespace ornell {

// Where the cells of a picker grid go: as many columns of `cell` pixels (with `gap` after
// each) as fit in the control, rows enough for every item.
struct GridLayout {
    int columns = 0;
    int rows = 0;
    int width = 0;
    int height = 0;
};

// columns = controlWidth / (cell + gap), at most `items`; 0 when there are no items or the
// control is narrower than one cell and gap, and then the layout is 0 x 0 with no rows.
GridLayout LayOutGrid(int items, int controlWidth, int cell, int gap);

// The cell of item `index` (row by row); an empty rectangle when the layout has no columns
// or the index is negative.
Rect GridCell(const GridLayout& layout, int index, int cell, int gap);

// The item under a point of the control, or -1 (gaps, outside the cells, past the last item).
int GridItemAt(const GridLayout& layout, int items, int x, int y, int cell, int gap);

} // namespace ornell
