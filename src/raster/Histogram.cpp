/*
 * Tallies a picture's levels per channel in parallel row bands. Each band counts into its own
 * local arrays and adds them into counts once at the end.
 */
#include "raster/Histogram.h"

#include "raster/Parallel.h"

#include <algorithm>
#include <mutex>

namespace ornell {

Histogram::Histogram(const Bitmap32& picture) {
    std::mutex merge;
    ParallelRows(picture.Height(), [&](int first, int last) {
        std::array<std::array<std::int64_t, 256>, 4> band{};
        for (int y = first; y < last; ++y) {
            const Color32* row = picture.ScanLine(y);
            for (int x = 0; x < picture.Width(); ++x) {
                const int r = RedComponent(row[x]), g = GreenComponent(row[x]),
                          b = BlueComponent(row[x]);
                ++band[0][std::max(r, std::max(g, b))];
                ++band[1][r];
                ++band[2][g];
                ++band[3][b];
            }
        }
        // The lock is taken once per band, not per pixel, and counts starts at zero, so bands can
        // add in any order.
        const std::lock_guard lock(merge);
        for (int c = 0; c < 4; ++c)
            for (int i = 0; i < 256; ++i) counts[c][i] += band[c][i];
    });
}

} // namespace ornell
