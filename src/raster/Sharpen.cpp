#include "raster/Sharpen.h"

#include "raster/GaussianBlur.h"
#include "raster/Parallel.h"
#include "raster/Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace ornell {

namespace {

int Channel(Color32 c, int shift) {
    return static_cast<int>((c >> shift) & 0xFF);
}

// For every pixel of rows and columns [x0, x1) x [y0, y1), from an unchanged copy:
// pixel := combine(top, middle, bottom), each pointing at the three neighbours of one row,
// left to right. A neighbour outside the picture is replaced by the centre pixel. Pixels
// with all eight neighbours inside read them straight from the rows, a loop simple enough
// for the vectoriser.
template <class Combine>
void ForEachNeighbourhood(Bitmap32& bitmap, int x0, int x1, int y0, int y1, Combine combine) {
    const Bitmap32 source = bitmap;
    const int w = bitmap.Width(), h = bitmap.Height();
    ParallelRows(y1 - y0, [&](int first, int last) {
        for (int y = y0 + first; y < y0 + last; ++y) {
            const Color32* rows[3] = {y > 0 ? source.ScanLine(y - 1) : nullptr, source.ScanLine(y),
                                      y + 1 < h ? source.ScanLine(y + 1) : nullptr};
            Color32* out = bitmap.ScanLine(y);
            auto atEdge = [&](int x) {
                const Color32 centre = rows[1][x];
                Color32 n[9];
                for (int dy = 0; dy < 3; ++dy)
                    for (int dx = 0; dx < 3; ++dx) {
                        const int nx = x + dx - 1;
                        n[3 * dy + dx] = rows[dy] && nx >= 0 && nx < w ? rows[dy][nx] : centre;
                    }
                out[x] = combine(n, n + 3, n + 6);
            };
            const bool inner = rows[0] && rows[2];
            const int innerFirst = inner ? std::clamp(1, x0, x1) : x1;
            const int innerLast = inner ? std::clamp(w - 1, innerFirst, x1) : x1;
            for (int x = x0; x < innerFirst; ++x) atEdge(x);
            const Color32 *top = rows[0], *middle = rows[1], *bottom = rows[2];
            for (int x = innerFirst; x < innerLast; ++x)
                out[x] = combine(top + x - 1, middle + x - 1, bottom + x - 1);
            for (int x = innerLast; x < x1; ++x) atEdge(x);
        }
    });
}

// The weighted sum of one channel over the nine neighbours.
[[gnu::always_inline]] inline int WeightedSum(const std::array<int, 9>& weights, const Color32* top,
                                              const Color32* middle, const Color32* bottom,
                                              int shift) {
    int sum = 0;
#pragma GCC unroll 3
    for (int i = 0; i < 3; ++i)
        sum += weights[i] * Channel(top[i], shift) + weights[3 + i] * Channel(middle[i], shift) +
               weights[6 + i] * Channel(bottom[i], shift);
    return sum;
}

// Sharpen with one of its kernels, fixed at compile time so that the weights fold into the
// loop.
template <int kKind> void SharpenWith(Bitmap32& bitmap) {
    static constexpr std::array<int, 9> kKernels[2] = {{-2, -1, -2, -1, 28, -1, -2, -1, -2},
                                                       {0, -1, 0, -1, 6, -1, 0, -1, 0}};
    static constexpr int kDivisors[2] = {16, 2};
    ForEachNeighbourhood(
        bitmap, 0, bitmap.Width(), 0, bitmap.Height(),
        [](const Color32* top, const Color32* middle, const Color32* bottom) {
            Color32 result = 0;
        // Unrolled, so that the weights fold into the loop and it vectorises.
#pragma GCC unroll 4
            for (int shift = 0; shift < 32; shift += 8)
                result |=
                    static_cast<Color32>(std::clamp(
                        WeightedSum(kKernels[kKind], top, middle, bottom, shift) / kDivisors[kKind],
                        0, 255))
                    << shift;
            return result;
        });
}

} // namespace

void Sharpen(Bitmap32& bitmap, int kind) {
    if (kind == 0) SharpenWith<0>(bitmap);
    if (kind == 1) SharpenWith<1>(bitmap);
}

void Convolve3x3(const std::array<int, 9>& weights, int divisor, Bitmap32& bitmap) {
    if (bitmap.Width() < 3 || bitmap.Height() < 3) return;
    if (divisor == 0) divisor = 1;
    ForEachNeighbourhood(
        bitmap, 1, bitmap.Width() - 1, 1, bitmap.Height() - 1,
        [&](const Color32* top, const Color32* middle, const Color32* bottom) {
            Color32 result = 0xFF000000;
            for (int shift = 0; shift < 24; shift += 8) {
                const int q = WeightedSum(weights, top, middle, bottom, shift) / divisor;
                result |= static_cast<Color32>(q > 254 ? 255 : q <= 0 ? 0 : q) << shift;
            }
            return result;
        });
}

void UnsharpMask(Bitmap32& bitmap, int threshold, double radius, double amount) {
    if (bitmap.Empty()) return;
    radius = std::clamp(radius, 0.1, 250.0);
    amount = std::clamp(amount, 0.01, 5.0);
    Bitmap32 blurred = bitmap;
    GaussianBlur(blurred, radius, radius);
    // The scaled difference of every channel difference -255 .. 255, worked out once.
    std::array<int, 511> scaled{};
    for (int difference = -255; difference <= 255; ++difference)
        scaled[static_cast<std::size_t>(difference + 255)] =
            static_cast<int>(RoundEven(amount * difference));
    ParallelRows(bitmap.Height(), [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            Color32* row = bitmap.ScanLine(y);
            const Color32* soft = blurred.ScanLine(y);
            for (int x = 0; x < bitmap.Width(); ++x) {
                int d[3];
                for (int c = 0; c < 3; ++c)
                    d[c] = scaled[static_cast<std::size_t>(Channel(row[x], 8 * c) -
                                                           Channel(soft[x], 8 * c) + 255)];
                if ((std::abs(d[0]) + std::abs(d[1]) + std::abs(d[2])) / 3 < threshold) continue;
                Color32 result = row[x] & 0xFF000000u;
                for (int c = 0; c < 3; ++c) {
                    const int moved =
                        d[c] <= 0 ? std::min(0, d[c] + threshold) : std::max(0, d[c] - threshold);
                    result |=
                        static_cast<Color32>(std::clamp(Channel(row[x], 8 * c) + moved, 0, 255))
                        << (8 * c);
                }
                row[x] = result;
            }
        }
    });
}

} // namespace ornell
