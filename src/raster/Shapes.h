#pragma once

#include "raster/Bitmap32.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace ornell {

// Solid, non-anti-aliased shapes. Coverage rules (ours, stated so that results are stable):
//  - a pixel belongs to a filled shape when its centre (x + 0.5, y + 0.5) lies inside the
//    shape, a centre exactly on an ellipse's rim counting as inside;
//  - the ellipse of a box (x1, y1, x2, y2), right and bottom exclusive, is the one inscribed
//    in that box. Discs of growing radius around one centre therefore nest: every pixel of
//    a smaller disc belongs to each larger one;
//  - polygons are filled by the even-odd rule, a centre on a left edge inside, on a right
//    edge outside;
//  - a line from P to Q visits max(|dx|, |dy|) pixels, P included and Q excluded, the i-th at
//    P + round-half-up(i * (Q - P) / n).

// The pixels of row y inside the ellipse of the box: columns first .. last - 1
// (first >= last when the row misses the ellipse or the box has no size).
struct Span {
    int first = 0;
    int last = 0;
    bool IsEmpty() const { return last <= first; }
};
Span EllipseRowSpan(int x1, int y1, int x2, int y2, int y);

// The disc or ellipse of the box, clipped. Like the drawing surface this stands for, it
// writes colour only: every covered pixel gets the colour's red, green and blue with alpha 0.
void FillEllipse(Bitmap32& bitmap, int x1, int y1, int x2, int y2, Color32 colour);

// The polygon through `points` (closed), every covered pixel := colour.
void FillPolygon(Bitmap32& bitmap, std::span<const Point> points, Color32 colour);

// floor(a / b) for b > 0.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// visit(x, y) for each pixel of the line from (x0, y0) to (x1, y1) in order, the last point
// not visited, unclipped.
template <class Visit> void ForEachLinePixel(int x0, int y0, int x1, int y1, Visit&& visit) {
    const std::int64_t dx = std::int64_t{x1} - x0, dy = std::int64_t{y1} - y0;
    const std::int64_t n = std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
    for (std::int64_t i = 0; i < n; ++i)
        visit(static_cast<int>(x0 + FloorDiv(2 * dx * i + n, 2 * n)),
              static_cast<int>(y0 + FloorDiv(2 * dy * i + n, 2 * n)));
}

// The line from (x0, y0) to (x1, y1), the last point not drawn, clipped.
void DrawLine(Bitmap32& bitmap, int x0, int y0, int x1, int y1, Color32 colour);

} // namespace ornell
