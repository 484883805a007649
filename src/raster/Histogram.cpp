#include "raster/Histogram.h"

#include "raster/Parallel.h"

#include <algorithm>
#include <mutex>

namespace ornell {

TgmHistogram::TgmHistogram(const TBitmap32& picture) {
    std::mutex merge;
    ParallelRows(picture.Height(), [&](int first, int last) {
        std::array<std::array<std::int64_t, 256>, 4> counts{};
        for (int y = first; y < last; ++y) {
            const TColor32* row = picture.ScanLine(y);
            for (int x = 0; x < picture.Width(); ++x) {
                const int r = RedComponent(row[x]), g = GreenComponent(row[x]),
                          b = BlueComponent(row[x]);
                ++counts[0][std::max(r, std::max(g, b))];
                ++counts[1][r];
                ++counts[2][g];
                ++counts[3][b];
            }
        }
        const std::lock_guard lock(merge);
        for (int c = 0; c < 4; ++c)
            for (int i = 0; i < 256; ++i) Counts[c][i] += counts[c][i];
    });
}

} // namespace ornell
