#include "collage/BitmapTurns.h"

#include "raster/Parallel.h"

namespace ornell {

namespace {

// Each row of the turned picture is a column of the old one, read downward or upward.
TBitmap32 Turned(const TBitmap32& bitmap, bool clockwise) {
    const int w = bitmap.Width(), h = bitmap.Height();
    TBitmap32 turned(h, w);
    turned.DrawMode = bitmap.DrawMode;
    turned.MasterAlpha = bitmap.MasterAlpha;
    ParallelRows(w, [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            TColor32* row = turned.ScanLine(y);
            const int x = clockwise ? y : w - 1 - y;
            for (int i = 0; i < h; ++i) row[i] = bitmap.Pixel(x, clockwise ? h - 1 - i : i);
        }
    });
    return turned;
}

} // namespace

TBitmap32 TurnedClockwise(const TBitmap32& bitmap) {
    return Turned(bitmap, true);
}

TBitmap32 TurnedAnticlockwise(const TBitmap32& bitmap) {
    return Turned(bitmap, false);
}

} // namespace ornell
