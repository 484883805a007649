/*
 * Provides the arithmetic for picker grids. LayOutGrid fixes the columns and rows, and GridCell
 * and GridItemAt convert between item index and control pixels using the same pitch of cell plus
 * gap.
 */
#include "collagewindows/GridLayout.h"

#include <algorithm>

namespace ornell {

GridLayout LayOutGrid(int items, int controlWidth, int cell, int gap) {
    const int pitch = cell + gap;
    if (items <= 0 || cell <= 0 || gap < 0 || controlWidth < pitch) return {};
    // For example, a control 220 wide with a cell of 40 and a gap of 4 gives 5 columns; 12 items
    // then need 3 rows.
    const int columns = std::min(controlWidth / pitch, items);
    const int rows = (items + columns - 1) / columns;
    // The size leaves out the trailing gap. For example, 5 columns of 40 with a gap of 4 are 216
    // pixels wide.
    return {columns, rows, columns * cell + (columns - 1) * gap, rows * cell + (rows - 1) * gap};
}

Rect GridCell(const GridLayout& layout, int index, int cell, int gap) {
    if (layout.columns <= 0 || index < 0) return {};
    const int left = index % layout.columns * (cell + gap);
    const int top = index / layout.columns * (cell + gap);
    return {left, top, left + cell, top + cell};
}

int GridItemAt(const GridLayout& layout, int items, int x, int y, int cell, int gap) {
    const int pitch = cell + gap;
    // Points in a gap are rejected. For example, with a cell of 40 and a gap of 4, x = 42 gives 42
    // % 44 = 42, which is 40 or more, so the result is -1.
    if (layout.columns <= 0 || x < 0 || y < 0 || x % pitch >= cell || y % pitch >= cell) return -1;
    const int column = x / pitch;
    const int row = y / pitch;
    if (column >= layout.columns || row >= layout.rows) return -1;
    const int index = row * layout.columns + column;
    return index < items ? index : -1;
}

} // namespace ornell
