#include "raster/Rotate.h"

#include "raster/Parallel.h"

namespace ornell {

Bitmap32 RotateQuarterTurn(const Bitmap32& bitmap, bool clockwise) {
    const int width = bitmap.Width(), height = bitmap.Height();
    Bitmap32 result(height, width);
    result.drawMode = bitmap.drawMode;
    result.masterAlpha = bitmap.masterAlpha;
    // Row y of the result is column y of the source, read bottom-up (clockwise) or top-down
    // from the right-hand side (counter-clockwise).
    ParallelRows(width, [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            Color32* row = result.ScanLine(y);
            const int column = clockwise ? y : width - 1 - y;
            for (int x = 0; x < height; ++x)
                row[x] = bitmap.Pixel(column, clockwise ? height - 1 - x : x);
        }
    });
    return result;
}

} // namespace ornell
