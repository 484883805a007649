/*
 * Smooths a bitmap in place by repeated four-neighbour averaging; below 3 pixels in either
 * direction there is no inside pixel, so the bitmap is left unchanged.
 */
#include "raster/Antialias.h"

#include "raster/Average4.h"

namespace ornell {

void Smooth4(Bitmap32& bitmap, int passes) {
    const int w = bitmap.Width(), h = bitmap.Height();
    if (w < 3 || h < 3) return;
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 1; y < h - 1; ++y) {
            const Color32* above = bitmap.ScanLine(y - 1);
            Color32* row = bitmap.ScanLine(y);
            const Color32* below = bitmap.ScanLine(y + 1);
            for (int x = 1; x < w - 1; ++x)
                row[x] = Average4(above[x], row[x - 1], row[x + 1], below[x]);
        }
}

} // namespace ornell
