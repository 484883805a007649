/*
 * Pixelates a bitmap in place, one band of cells at a time, and tiles one bitmap across another.
 */
#include "raster/Mosaic.h"

#include "raster/Parallel.h"

#include <algorithm>

namespace ornell {

void Mosaic(Bitmap32& bitmap, int cell) {
    if (cell < 1 || bitmap.Empty()) return;
    const int w = bitmap.Width(), h = bitmap.Height();
    // Rounded up: h = 10 and cell = 4 give bands starting at rows 0, 4 and 8.
    const int cellRows = (h - 1) / cell + 1;
    // One band of cells per task: a band only reads its own top row.
    ParallelFor(
        cellRows,
        [&](int firstBand, int lastBand) {
            for (int band = firstBand; band < lastBand; ++band) {
                const int top = band * cell;
                Color32* first = bitmap.ScanLine(top);
                // Works in place: the column read, x - x % cell, starts a cell and maps to itself,
                // so it still holds its own value when read.
                for (int x = 0; x < w; ++x) first[x] = first[x - x % cell];
                const int bottom = cell >= h - top ? h : top + cell;
                for (int y = top + 1; y < bottom; ++y) std::copy_n(first, w, bitmap.ScanLine(y));
            }
        },
        std::max(1, 64 / cell));
}

void TileOnto(Bitmap32& target, const Bitmap32& tile) {
    if (tile.Empty()) return;
    for (int y = 0; y < target.Height(); y += tile.Height())
        for (int x = 0; x < target.Width(); x += tile.Width()) target.Draw(x, y, tile);
}

} // namespace ornell
