/*
 * Blurs a bitmap with repeated box filters, line by line. Each row or column is copied into a
 * buffer, and LineSums turns it into running sums of alpha and alpha-weighted colour over the line
 * padded with its edge pixels. BlurLine then gets each window's totals as the difference of two
 * sums. Rows are blurred first, then columns, and every worker keeps its own buffer and LineSums
 * across the lines it handles.
 */
#include "raster/BoxBlur.h"

#include "raster/Parallel.h"

#include <algorithm>
#include <array>
#include <vector>

namespace ornell {

namespace {

// Running sums of alpha and of the premultiplied colours over the padded line.
struct LineSums {
    std::vector<std::array<std::int64_t, 4>> prefix; // alpha, red, green, blue

    void Build(const std::vector<Color32>& line, int radius) {
        const int n = static_cast<int>(line.size());
        // prefix[p] totals the first p padded pixels, so it needs one entry more than n + 2 *
        // radius; padded pixel p is line pixel p − radius clamped to 0..n − 1.
        prefix.assign(static_cast<std::size_t>(n + 2 * radius + 1), {0, 0, 0, 0});
        for (int p = 0; p < n + 2 * radius; ++p) {
            const Color32 c = line[static_cast<std::size_t>(std::clamp(p - radius, 0, n - 1))];
            const int a = AlphaComponent(c);
            auto& next = prefix[static_cast<std::size_t>(p + 1)];
            const auto& sum = prefix[static_cast<std::size_t>(p)];
            next[0] = sum[0] + a;
            next[1] = sum[1] + a * RedComponent(c) / 255;
            next[2] = sum[2] + a * GreenComponent(c) / 255;
            next[3] = sum[3] + a * BlueComponent(c) / 255;
        }
    }
};

void BlurLine(std::vector<Color32>& line, int radius, int passes, LineSums& sums) {
    const int window = 2 * radius + 1;
    for (int pass = 0; pass < passes; ++pass) {
        // The sums come from the line before this pass writes to it, so pixels already replaced do
        // not feed later windows of the same pass.
        sums.Build(line, radius);
        for (std::size_t i = 0; i < line.size(); ++i) {
            const auto& hi = sums.prefix[i + static_cast<std::size_t>(window)];
            const auto& lo = sums.prefix[i];
            const std::int64_t s = hi[0] - lo[0];
            if (s == 0) {
                line[i] = 0;
                continue;
            }
            // This undoes the premultiplication. A window of 3 with alphas 255, 255, 0 and red 200
            // has premultiplied red 400 over s = 510, which gives red 200 and alpha 510 / 3 = 170.
            line[i] =
                Rgba(static_cast<int>((hi[1] - lo[1]) * 255 / s),
                     static_cast<int>((hi[2] - lo[2]) * 255 / s),
                     static_cast<int>((hi[3] - lo[3]) * 255 / s), static_cast<int>(s / window));
        }
    }
}

} // namespace

void BoxBlur(Bitmap32& bitmap, int radius, int passes) {
    if (radius <= 0 || passes <= 0 || bitmap.Empty()) return;
    const int w = bitmap.Width(), h = bitmap.Height();
    ParallelRows(h, [&](int first, int last) {
        std::vector<Color32> line(static_cast<std::size_t>(w));
        LineSums sums;
        for (int y = first; y < last; ++y) {
            std::copy_n(bitmap.ScanLine(y), w, line.begin());
            BlurLine(line, radius, passes, sums);
            std::copy_n(line.begin(), w, bitmap.ScanLine(y));
        }
    });
    ParallelFor(w, [&](int first, int last) {
        std::vector<Color32> line(static_cast<std::size_t>(h));
        LineSums sums;
        for (int x = first; x < last; ++x) {
            for (int y = 0; y < h; ++y) line[static_cast<std::size_t>(y)] = bitmap.Pixel(x, y);
            BlurLine(line, radius, passes, sums);
            for (int y = 0; y < h; ++y) bitmap.SetPixel(x, y, line[static_cast<std::size_t>(y)]);
        }
    });
}

} // namespace ornell
