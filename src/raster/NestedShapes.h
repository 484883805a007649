#pragma once

#include "raster/Parallel.h"
#include "raster/Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace ornell {

// Shapes 0 .. count - 1 painted one over the other, each lying inside the one before it in
// every row (concentric discs, shrinking ellipses around one centre). Because they nest, the
// pixels a shape covers are also covered by every earlier shape, and what a pixel finally
// shows depends only on the last shape that covers it. This finds that shape for every pixel
// without painting each shape in full: in time proportional to the picture's area plus the
// number of shapes, where painting them one by one costs their total area.
//
// spanOf(k, y) gives the pixels of row y inside shape k (a Span); it is called from several
// threads. paintRun(row, first, last, k) is called once for every run of pixels of a row
// whose last covering shape is k, or k = -1 where no shape covers them; the runs of a row
// cover it exactly once.
template <class SpanOf, class PaintRun>
void ForEachNestedRun(int width, int height, int count, SpanOf&& spanOf, PaintRun&& paintRun) {
    ParallelRows(height, [&](int firstRow, int lastRow) {
        for (int y = firstRow; y < lastRow; ++y) {
            // The shape's span within the picture.
            auto visible = [&](int k) {
                const Span s = spanOf(k, y);
                return Span{std::max(s.first, 0), std::min(s.last, width)};
            };
            // The last shape covering x: the largest k whose span holds x (nesting makes this
            // a prefix of 0 .. count - 1). Searches below `above`, trying the nearest first.
            auto lastCovering = [&](int x, int above) {
                auto holds = [&](int k) {
                    const Span s = visible(k);
                    return s.first <= x && x < s.last;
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
            const Span core = visible(inner);
            paintRun(y, core.first, core.last, inner);
            for (int x = core.last, k = inner; x < width;) { // rightwards
                k = lastCovering(x, k);
                const int end = k < 0 ? width : visible(k).last;
                paintRun(y, x, end, k);
                x = end;
            }
            for (int x = core.first, k = inner; x > 0;) { // leftwards
                k = lastCovering(x - 1, k);
                const int begin = k < 0 ? 0 : visible(k).first;
                paintRun(y, begin, x, k);
                x = begin;
            }
        }
    });
}

// The disc of radius r around c: the ellipse inscribed in the square from c - r to c + r.
// Discs around one centre nest.
inline Span DiscRowSpan(Point c, int r, int y) {
    return EllipseRowSpan(c.x - r, c.y - r, c.x + r, c.y + r, y);
}

// For every pixel of row y, the radius of the smallest disc around c that covers it
// (always at least 1). The disc of radius r covers pixel x exactly when u^2 + v^2 <= 4 r^2,
// with u = 2x + 1 - 2 c.x and v = 2y + 1 - 2 c.y in the doubled coordinates of
// EllipseRowSpan, so the answer is the least r with 2r >= the root of u^2 + v^2 rounded up.
// Painting discs from large to small, a pixel ends with the colour of this radius's disc.
inline void SmallestCoveringRadii(Point c, int y, int width, std::int64_t* radii) {
    const std::int64_t v = 2 * std::int64_t{y} + 1 - 2 * std::int64_t{c.y};
    const std::int64_t u0 = 1 - 2 * std::int64_t{c.x};
    // While |u| and |v| stay below 2^25, u^2 + v^2 < 2^51 and every step below is exact in
    // doubles: the square root truncated is the whole root already (a root just below a
    // whole number k lies at least 1/(2k) below it, far more than its rounding), and the
    // square that checks it is exact, as is what is left over, a whole number. Written with
    // min instead of a comparison, the loop vectorises. The 64-bit form below is for the far
    // rest.
    constexpr std::int64_t kExact = std::int64_t{1} << 25;
    const std::int64_t uLast = u0 + 2 * std::int64_t{width - 1};
    if (std::abs(v) < kExact && std::abs(u0) < kExact && std::abs(uLast) < kExact) {
        const double vv = static_cast<double>(v * v), first = static_cast<double>(u0);
        for (int x = 0; x < width; ++x) {
            const double u = first + 2.0 * x;
            const double d = u * u + vv;
            const double root = static_cast<int>(std::sqrt(d));
            const double up = root + std::min(d - root * root, 1.0); // the root rounded up
            radii[x] = static_cast<int>((up + 1.0) * 0.5);
        }
        return;
    }
    for (int x = 0; x < width; ++x) {
        const std::int64_t u = u0 + 2 * std::int64_t{x};
        const std::int64_t d = u * u + v * v;
        auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(d)));
        while (root * root > d) --root;
        while (root * root < d) ++root; // the root rounded up
        radii[x] = (root + 1) / 2;
    }
}

// Calls body(y, radii) for every row, in parallel, with SmallestCoveringRadii of that row.
template <class Body> void ForEachCoveringDiscRow(int width, int height, Point c, Body&& body) {
    ParallelRows(height, [&](int first, int last) {
        std::vector<std::int64_t> radii(static_cast<std::size_t>(width));
        for (int y = first; y < last; ++y) {
            SmallestCoveringRadii(c, y, width, radii.data());
            body(y, radii.data());
        }
    });
}

// Every pixel := colourOf(r), r the radius of the smallest disc around c that covers it.
template <class ColourOf> void FillByCoveringDisc(Bitmap32& bitmap, Point c, ColourOf&& colourOf) {
    ForEachCoveringDiscRow(bitmap.Width(), bitmap.Height(), c,
                           [&](int y, const std::int64_t* radii) {
                               Color32* row = bitmap.ScanLine(y);
                               for (int x = 0; x < bitmap.Width(); ++x) row[x] = colourOf(radii[x]);
                           });
}

} // namespace ornell
