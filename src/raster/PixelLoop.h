#pragma once

#include "raster/Bitmap32.h"
#include "raster/Parallel.h"

#include <cstdint>
#include <vector>

namespace ornell {

// dest pixel := op(source pixel) for every pixel, rows in parallel. The two bitmaps have the
// same size; they may be the same bitmap, since each pixel is read before it is written.
template <class Op> void MapPixels(const Bitmap32& source, Bitmap32& dest, Op op) {
    const int width = source.Width();
    ParallelRows(source.Height(), [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const Color32* in = source.ScanLine(y);
            Color32* out = dest.ScanLine(y);
            for (int x = 0; x < width; ++x) out[x] = op(in[x]);
        }
    });
}

// pixel := op(pixel) for every pixel of `picture`, rows in parallel.
template <class Op> void MapPixels(Bitmap32& picture, Op op) {
    MapPixels(picture, picture, op);
}

// dest's red, green, blue := op(source pixel) for an op whose red, green and blue depend only
// on the source pixel's red, green and blue; each dest pixel keeps its own alpha, or takes
// the source's with alphaFromSource. The two have the same size and may be one bitmap.
// Photographs repeat colours a great deal, so each thread remembers the last result for
// every slot of a table indexed by colour: an op that costs more than a table look-up runs
// about once per distinct colour rather than once per pixel. With kRemember false the op runs
// for every pixel, for ops as cheap as the look-up.
template <bool kRemember = true, class Op>
void MapColours(const Bitmap32& source, Bitmap32& dest, bool alphaFromSource, Op op) {
    constexpr int kSlotBits = 18;
    const int width = source.Width(), height = source.Height();
    // One band of rows per thread, so each thread fills its table once.
    const int bands = ParallelThreadCount();
    ParallelFor(
        bands,
        [&](int firstBand, int lastBand) {
            // Key: the colour with bit 24 set (so that no slot starts out matching); value: op's
            // colour.
            std::vector<std::uint32_t> keys(kRemember ? std::size_t{1} << kSlotBits : 0, 0);
            std::vector<std::uint32_t> values(keys.size());
            for (int y = height * firstBand / bands; y < height * lastBand / bands; ++y) {
                const Color32* in = source.ScanLine(y);
                Color32* out = dest.ScanLine(y);
                for (int x = 0; x < width; ++x) {
                    const std::uint32_t rgb = in[x] & 0x00FFFFFFu;
                    const std::uint32_t alpha = (alphaFromSource ? in[x] : out[x]) & 0xFF000000u;
                    if constexpr (!kRemember) {
                        out[x] = (op(rgb | 0xFF000000u) & 0x00FFFFFFu) | alpha;
                        continue;
                    }
                    const std::uint32_t slot = (rgb ^ (rgb >> kSlotBits)) & ((1u << kSlotBits) - 1);
                    if (keys[slot] != (rgb | 0x01000000u)) {
                        keys[slot] = rgb | 0x01000000u;
                        values[slot] = op(rgb | 0xFF000000u) & 0x00FFFFFFu;
                    }
                    out[x] = values[slot] | alpha;
                }
            }
        },
        1);
}

// MapColours of a picture onto itself.
template <class Op> void MapColours(Bitmap32& picture, Op op) {
    MapColours(picture, picture, false, op);
}

} // namespace ornell
