/*
 * Turns a radius and an angle into a line of pixel offsets, and blurs a bitmap by averaging each
 * pixel with the pixels at those offsets. MotionBlur adds the centre pixel and each step's mirror.
 * A purely horizontal or vertical line sums with a sliding window; any other line adds one shifted
 * row per offset. Blocks of rows run in parallel, each writing only its own rows.
 */
#include "raster/MotionBlur.h"

#include "raster/Parallel.h"
#include "raster/Rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ornell {

namespace {

// sin(d degrees) for d in 0..180, exact where it is a simple fraction, and the same for d
// and 180 - d, so that lines at mirrored angles step alike.
double SinDegrees(int d) {
    d = std::min(d, 180 - d);
    if (d == 30) return 0.5;
    if (d == 90) return 1.0;
    const double rad = std::numbers::pi / 180;
    return d > 45 ? std::cos((90 - d) * rad) : std::sin(d * rad);
}

// cos(d degrees) for d in 0..180.
double CosDegrees(int d) {
    // Past 90 the cosine turns negative: CosDegrees(120) = -SinDegrees(30) = -0.5.
    return d <= 90 ? SinDegrees(90 - d) : -SinDegrees(d - 90);
}

} // namespace

std::vector<Point> MotionBlurSteps(int radius, int angle) {
    std::vector<Point> steps;
    if (radius <= 0 || angle < -90 || angle > 90) return steps;
    // j = angle + 90 lies in 0..180, so c = -sin(angle) and s = cos(angle) >= 0; angle 0 gives c =
    // 0 and s = 1, a horizontal line.
    const int j = angle + 90;
    const double c = CosDegrees(j), s = SinDegrees(j);
    auto dy = [&](int m) { return std::abs(RoundToInt(m * c)); };
    auto dx = [&](int m) { return RoundToInt(m * s); };
    const int bigX = dx(radius), bigY = dy(radius);
    const int sign = angle < 0 ? -1 : 1;
    for (int m = 1; m <= radius; ++m) {
        // The longer axis steps by m and the shorter follows the rounded line; equal lengths at
        // radius step both by m, a diagonal. Angle 20, radius 3: bigX = 3, bigY = 1, steps (1, 0),
        // (2, -1), (3, -1).
        const int fx = bigX < bigY ? dx(m) : m;
        const int fy = bigX > bigY ? dy(m) : m;
        // y is negated so that positive angles point up; sign mirrors x for negative angles.
        steps.push_back({sign * fx, -fy});
    }
    return steps;
}

void MotionBlur(const Bitmap32& source, Bitmap32& destination, int radius, int angle) {
    if (source.Width() != destination.Width() || source.Height() != destination.Height() ||
        radius < 0 || angle < -90 || angle > 90)
        return;
    if (radius == 0 || source.Empty()) {
        std::copy_n(source.Bits(), source.PixelCount(), destination.Bits());
        return;
    }
    // When source and destination are one bitmap, reads come from a copy, because rows get written
    // while other blocks still read them; otherwise copy stays empty.
    const Bitmap32 copy = &source == &destination ? source : Bitmap32();
    const Bitmap32& src = &source == &destination ? copy : source;
    const int w = src.Width(), h = src.Height();
    const int taps = 2 * radius + 1;

    std::vector<Point> offsets{{0, 0}};
    for (const Point& s : MotionBlurSteps(radius, angle)) {
        offsets.push_back(s);
        offsets.push_back({-s.x, -s.y});
    }
    const bool horizontal =
        std::all_of(offsets.begin(), offsets.end(), [](Point o) { return o.y == 0; });
    const bool vertical =
        std::all_of(offsets.begin(), offsets.end(), [](Point o) { return o.x == 0; });
    // min(sum / taps, 255) for every sum a window can reach, worked out once.
    std::vector<std::uint8_t> average(static_cast<std::size_t>(255 * taps + 1));
    for (std::size_t sum = 0; sum < average.size(); ++sum)
        average[sum] = static_cast<std::uint8_t>(std::min(static_cast<int>(sum) / taps, 255));
    // sums holds four ints per pixel, indexed as addPixel does by byte shift (0 blue, 1 green, 2
    // red, 3 alpha), so store reorders them for Rgba.
    auto store = [&](Color32* out, const int* sums, int count) {
        for (int x = 0; x < count; ++x)
            out[x] = Rgba(average[sums[4 * x + 2]], average[sums[4 * x + 1]], average[sums[4 * x]],
                          average[sums[4 * x + 3]]);
    };
    auto addPixel = [](int* sum, Color32 c, int sign) {
        for (int ch = 0; ch < 4; ++ch) sum[ch] += sign * static_cast<int>((c >> (8 * ch)) & 0xFF);
    };

    ParallelRows(h, [&](int first, int last) {
        std::vector<int> sums(static_cast<std::size_t>(w) * 4);
        if (horizontal) {
            // A window of 2 * radius + 1 pixels sliding along each row.
            for (int y = first; y < last; ++y) {
                const Color32* row = src.ScanLine(y);
                // The window starts as the sum for x = 0, with the edge pixel repeated for k < 0;
                // radius 1 gives row[0] + row[0] + row[1].
                int window[4] = {0, 0, 0, 0};
                for (int k = -radius; k <= radius; ++k)
                    addPixel(window, row[std::clamp(k, 0, w - 1)], 1);
                for (int x = 0; x < w; ++x) {
                    // Store, then slide: dropping column x - radius and adding x + radius + 1,
                    // both clamped, gives the window of x + 1.
                    std::copy_n(window, 4, &sums[4 * x]);
                    addPixel(window, row[std::clamp(x - radius, 0, w - 1)], -1);
                    addPixel(window, row[std::clamp(x + radius + 1, 0, w - 1)], 1);
                }
                store(destination.ScanLine(y), sums.data(), w);
            }
            return;
        }
        if (vertical) {
            // Column sums over a window of rows sliding down.
            std::fill(sums.begin(), sums.end(), 0);
            // Each block builds its starting sums from its own first row, so blocks need nothing
            // from one another.
            for (int k = -radius; k <= radius; ++k) {
                const Color32* row = src.ScanLine(std::clamp(first + k, 0, h - 1));
                for (int x = 0; x < w; ++x) addPixel(&sums[4 * x], row[x], 1);
            }
            for (int y = first; y < last; ++y) {
                store(destination.ScanLine(y), sums.data(), w);
                const Color32* leaving = src.ScanLine(std::clamp(y - radius, 0, h - 1));
                const Color32* entering = src.ScanLine(std::clamp(y + radius + 1, 0, h - 1));
                for (int x = 0; x < w; ++x) {
                    addPixel(&sums[4 * x], leaving[x], -1);
                    addPixel(&sums[4 * x], entering[x], 1);
                }
            }
            return;
        }
        // Every offset adds a shifted source row to the sums; where the shifted column
        // leaves the picture, the edge column is added instead.
        for (int y = first; y < last; ++y) {
            std::fill(sums.begin(), sums.end(), 0);
            for (const Point& o : offsets) {
                const Color32* line = src.ScanLine(std::clamp(y + o.y, 0, h - 1));
                // lo .. hi are the x whose column x + o.x lies inside the row; o.x = 2 and w = 10
                // give lo = 0 and hi = 8, so x = 8 and 9 take line[9].
                const int lo = std::clamp(-o.x, 0, w), hi = std::clamp(w - o.x, 0, w);
                for (int x = 0; x < lo; ++x) addPixel(&sums[4 * x], line[0], 1);
                const auto* bytes = reinterpret_cast<const std::uint8_t*>(line);
                const int shift = 4 * o.x;
                // Adds byte by byte: sums[i] gets byte i + 4 o.x, the same channel of pixel x +
                // o.x, matching addPixel when a pixel's low byte comes first in memory.
                for (int i = 4 * lo; i < 4 * hi; ++i) sums[i] += bytes[i + shift];
                for (int x = hi; x < w; ++x) addPixel(&sums[4 * x], line[w - 1], 1);
            }
            store(destination.ScanLine(y), sums.data(), w);
        }
    });
}

} // namespace ornell
