#include "raster/Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace ornell {

namespace {

using Int128 = __int128;

std::int64_t IntegerSqrt(std::int64_t v) {
    if (v <= 0) return 0;
    auto r = static_cast<std::int64_t>(std::sqrt(static_cast<double>(v)));
    while (r * r > v) --r;
    while ((r + 1) * (r + 1) <= v) ++r;
    return r;
}

} // namespace

Span EllipseRowSpan(int x1, int y1, int x2, int y2, int y) {
    const std::int64_t w = std::int64_t{x2} - x1, h = std::int64_t{y2} - y1;
    if (w <= 0 || h <= 0) return {};
    // In doubled coordinates the pixel centre is 2x + 1 and the ellipse centre x1 + x2, so
    // everything stays integral: u^2 h^2 + v^2 w^2 <= w^2 h^2 with u = 2x + 1 - (x1 + x2).
    const std::int64_t sx = std::int64_t{x1} + x2;
    const std::int64_t v = 2 * std::int64_t{y} + 1 - (std::int64_t{y1} + y2);
    if (v * v > h * h) return {};
    // The largest |u| allowed is the root of w^2 (h^2 - v^2) / h^2: exact in 64 bits for a
    // circle and for boxes up to 2^15 a side, in 128 bits beyond.
    std::int64_t limit;
    if (w == h)
        limit = h * h - v * v;
    else if (w < (1 << 15) && h < (1 << 15))
        limit = w * w * (h * h - v * v) / (h * h);
    else
        limit = static_cast<std::int64_t>(Int128(w) * w * (Int128(h) * h - Int128(v) * v) /
                                          (Int128(h) * h));
    std::int64_t m = IntegerSqrt(limit);
    // u has the parity of 1 - sx.
    if (((m - (1 - sx)) & 1) != 0) --m;
    if (m < 0) return {};
    return {static_cast<int>(FloorDiv(-m + sx - 1, 2)),
            static_cast<int>(FloorDiv(m + sx - 1, 2) + 1)};
}

void FillEllipse(Bitmap32& bitmap, int x1, int y1, int x2, int y2, Color32 colour) {
    const Color32 painted = SetAlpha(colour, 0);
    const int top = std::max(y1, 0), bottom = std::min(y2, bitmap.Height());
    for (int y = top; y < bottom; ++y) {
        const Span span = EllipseRowSpan(x1, y1, x2, y2, y);
        const int first = std::max(span.first, 0), last = std::min(span.last, bitmap.Width());
        if (first < last) std::fill(bitmap.ScanLine(y) + first, bitmap.ScanLine(y) + last, painted);
    }
}

void FillPolygon(Bitmap32& bitmap, std::span<const Point> points, Color32 colour) {
    if (points.size() < 3) return;
    int top = points[0].y, bottom = points[0].y;
    for (const Point& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    top = std::max(top, 0);
    bottom = std::min(bottom, bitmap.Height());
    std::vector<double> crossings;
    for (int y = top; y < bottom; ++y) {
        const double cy = y + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % points.size()];
            if ((a.y <= cy) == (b.y <= cy)) continue;
            crossings.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Pixels whose centre lies in [left, right).
            const int first = std::max(static_cast<int>(std::ceil(crossings[i] - 0.5)), 0);
            const int last =
                std::min(static_cast<int>(std::ceil(crossings[i + 1] - 0.5)), bitmap.Width());
            if (first < last)
                std::fill(bitmap.ScanLine(y) + first, bitmap.ScanLine(y) + last, colour);
        }
    }
}

void DrawLine(Bitmap32& bitmap, int x0, int y0, int x1, int y1, Color32 colour) {
    ForEachLinePixel(x0, y0, x1, y1, [&](int x, int y) {
        if (bitmap.Contains(x, y)) bitmap.SetPixel(x, y, colour);
    });
}

} // namespace ornell
