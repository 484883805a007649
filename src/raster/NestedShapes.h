#pragma once

#include "raster/Parallel.h"
#include "raster/Shapes.h"

#include <algorithm>
#include <cmath>

namespace ornell {

// Shapes 0 .. count - 1 painted one over the other, each lying inside the one before it in
// every row (concentric discs, shrinking ellipses around one centre). Because they nest, the
// pixels a shape covers are also covered by every earlier shape, and what a pixel finally
// shows depends only on the last shape that covers it. This finds that shape for every pixel
// without painting each shape in full: in time proportional to the picture's area plus the
// number of shapes, where painting them one by one costs their total area.
//
// spanOf(k, y) gives the pixels of row y inside shape k (a TSpan); it is called from several
// threads. paintRun(row, first, last, k) is called once for every run of pixels of a row
// whose last covering shape is k, or k = -1 where no shape covers them; the runs of a row
// cover it exactly once.
template <class SpanOf, class PaintRun>
void ForEachNestedRun(int width, int height, int count, SpanOf&& spanOf, PaintRun&& paintRun) {
    ParallelRows(height, [&](int firstRow, int lastRow) {
        for (int y = firstRow; y < lastRow; ++y) {
            // The shape's span within the picture.
            auto visible = [&](int k) {
                const TSpan s = spanOf(k, y);
                return TSpan{std::max(s.First, 0), std::min(s.Last, width)};
            };
            // The last shape covering x: the largest k whose span holds x (nesting makes this
            // a prefix of 0 .. count - 1). Searches below `above`, trying the nearest first.
            auto lastCovering = [&](int x, int above) {
                auto holds = [&](int k) {
                    const TSpan s = visible(k);
                    return s.First <= x && x < s.Last;
                };
                int lo = -1, hi = above, step = 1; // holds(lo) or lo = -1; !holds(hi)
                while (hi - step > lo) {
                    if (holds(hi - step)) {
                        lo = hi - step;
                        break;
                    }
                    hi -= step;
                    step *= 2;
                }
                while (hi - lo > 1) {
                    const int mid = lo + (hi - lo) / 2;
                    (holds(mid) ? lo : hi) = mid;
                }
                return lo;
            };
            int inner = -1, outside = count; // the last shape that shows in this row at all
            while (outside - inner > 1) {
                const int mid = inner + (outside - inner) / 2;
                (visible(mid).IsEmpty() ? outside : inner) = mid;
            }
            if (inner < 0) {
                paintRun(y, 0, width, -1);
                continue;
            }
            const TSpan core = visible(inner);
            paintRun(y, core.First, core.Last, inner);
            for (int x = core.Last, k = inner; x < width;) { // rightwards
                k = lastCovering(x, k);
                const int end = k < 0 ? width : visible(k).Last;
                paintRun(y, x, end, k);
                x = end;
            }
            for (int x = core.First, k = inner; x > 0;) { // leftwards
                k = lastCovering(x - 1, k);
                const int begin = k < 0 ? 0 : visible(k).First;
                paintRun(y, begin, x, k);
                x = begin;
            }
        }
    });
}

// ForEachNestedRun for the discs of radius f down to 1 around c, shape k being the disc of
// radius f - k: the ellipse inscribed in the square from c - r to c + r (see EllipseRowSpan).
// With u = 2 (x - c.X) + 1 and v = 2 (y - c.Y) + 1 that disc holds pixel (x, y) exactly when
// u^2 + v^2 <= 4 r^2, so the last disc covering a pixel is the one of the smallest such r,
// found from the pixel's own distance instead of by searching spans. Runs come left to right.
template <class PaintRun>
void ForEachNestedDiscRun(int width, int height, TPoint c, int f, PaintRun&& paintRun) {
    using Wide = __int128; // squares of coordinates anywhere in int range
    ParallelRows(height, [&](int firstRow, int lastRow) {
        for (int y = firstRow; y < lastRow; ++y) {
            // Consecutive pixels with the same last covering disc become one run.
            int runStart = 0, runShape = -1;
            auto extend = [&](int x, int shape) { // pixel x has `shape`
                if (shape == runShape) return;
                if (x > runStart) paintRun(y, runStart, x, runShape);
                runStart = x;
                runShape = shape;
            };
            const Wide v = 2 * (Wide{y} - c.Y) + 1;
            // Only columns c.X - f .. c.X + f of rows with v^2 <= 4 f^2 can be covered.
            const Wide bound = 4 * Wide{f} * f;
            if (v * v <= bound) {
                const auto clampX = [&](std::int64_t x) {
                    return static_cast<int>(std::clamp<std::int64_t>(x, 0, width));
                };
                const int first = clampX(std::int64_t{c.X} - f);
                const int last = clampX(std::int64_t{c.X} + f + 1);
                Wide u = 2 * (Wide{first} - c.X) + 1;
                Wide d = u * u + v * v;
                // The smallest r with d <= 4 r^2, kept with 4 r^2 and 4 (r - 1)^2 as the
                // distance changes by 4 u + 4 from one pixel to the next.
                auto r = static_cast<Wide>(std::sqrt(static_cast<double>(d)) / 2);
                if (r < 1) r = 1;
                while (4 * r * r < d) ++r;
                while (r > 1 && 4 * (r - 1) * (r - 1) >= d) --r;
                Wide upper = 4 * r * r, lower = 4 * (r - 1) * (r - 1);
                for (int x = first; x < last; ++x) {
                    while (d > upper) {
                        ++r;
                        lower = upper;
                        upper += 8 * r - 4;
                    }
                    while (r > 1 && d <= lower) {
                        upper = lower;
                        --r;
                        lower -= 8 * r - 4;
                    }
                    extend(x, r <= f ? f - static_cast<int>(r) : -1);
                    d += 4 * u + 4;
                    u += 2;
                }
                extend(last, -1);
            }
            extend(width, -2); // flushes the last run
        }
    });
}

} // namespace ornell
