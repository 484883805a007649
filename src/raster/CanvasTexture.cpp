/*
 * Adds a tiled relief table to the red, green and blue of every pixel, row by row in parallel.
 * Index picks the table entry for a pixel's place within its 128-pixel tile, turned by the
 * direction.
 */
#include "raster/CanvasTexture.h"

#include "raster/Parallel.h"

#include <algorithm>
#include <cmath>

namespace ornell {

namespace {

constexpr int kSize = kCanvasTextureSize;
constexpr int kEntries = kSize * kSize;

constexpr std::int8_t kCanvasTexture[kEntries] = {
#include "CanvasTexture.inc"
};

int Index(int direction, int xm, int ym) {
    switch (direction) {
    case 2:
        return (kSize - 1 - xm) + kSize * ym;
    case 3:
        return kSize * xm + ym;
    // For ym above 0 this reads row xm, column 128 − ym: xm = 2, ym = 5 reads entry 2 * 128 + 123.
    case 4:
        // Reaches one past the table at (127, 0): wrapped to its start.
        return (kSize + kSize * xm - ym) % kEntries;
    default:
        return xm + kSize * ym;
    }
}

} // namespace

std::span<const std::int8_t, kCanvasTextureSize * kCanvasTextureSize> CanvasTextureTable() {
    return std::span<const std::int8_t, kEntries>(kCanvasTexture);
}

void CanvasTexture(Bitmap32& bitmap, int direction, int depth) {
    // Depth 4 gives factor 1, so relief −10 takes a channel of 100 to 90; depth 50 gives 12.5.
    const float factor = static_cast<float>(std::clamp(depth, 1, 50)) * 0.25f;
    ParallelRows(bitmap.Height(), [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            Color32* row = bitmap.ScanLine(y);
            for (int x = 0; x < bitmap.Width(); ++x) {
                const float t = kCanvasTexture[Index(direction, x % kSize, y % kSize)];
                auto channel = [&](int v) {
                    return std::clamp(static_cast<int>(std::nearbyint(factor * t + v)), 0, 255);
                };
                row[x] = Rgba(channel(RedComponent(row[x])), channel(GreenComponent(row[x])),
                              channel(BlueComponent(row[x])), AlphaComponent(row[x]));
            }
        }
    });
}

} // namespace ornell
