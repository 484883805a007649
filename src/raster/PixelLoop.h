#pragma once

#include "raster/Bitmap32.h"
#include "raster/Parallel.h"

namespace ornell {

// dest pixel := op(source pixel) for every pixel, rows in parallel. The two bitmaps have the
// same size; they may be the same bitmap, since each pixel is read before it is written.
template <class Op> void MapPixels(const TBitmap32& source, TBitmap32& dest, Op op) {
    const int width = source.Width();
    ParallelRows(source.Height(), [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const TColor32* in = source.ScanLine(y);
            TColor32* out = dest.ScanLine(y);
            for (int x = 0; x < width; ++x) out[x] = op(in[x]);
        }
    });
}

// pixel := op(pixel) for every pixel of `picture`, rows in parallel.
template <class Op> void MapPixels(TBitmap32& picture, Op op) {
    MapPixels(picture, picture, op);
}

} // namespace ornell
