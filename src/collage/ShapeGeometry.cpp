/*
 * Implements the shared shape geometry, computing every integer result in 64 bits or double and
 * clamping it into int range, so coordinates read from pattern files cannot overflow. MovePoints
 * applies MovePoint to each point against a snapshot of the list. ClosedCurveControlPoints builds
 * its straight-edged curves from RegularPolygonVertices. InsideEvenOdd counts the RowCrossings of
 * the point's row, in 16.16 units.
 */
#include "collage/ShapeGeometry.h"
#include "raster/Rounding.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <tuple>
#include <utility>

namespace ornell {

namespace {

// Clamps while still a double, because converting a double outside the target type's range to an
// integer type is undefined behaviour.
template <class T> T Saturate(double value) {
    return static_cast<T>(std::clamp(value, static_cast<double>(std::numeric_limits<T>::min()),
                                     static_cast<double>(std::numeric_limits<T>::max())));
}

int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

} // namespace

// Scales by 65536 and rounds with nearbyint, e.g. (1.5, -0.25) becomes (98304, -16384).
FixedPoint ToFixed(double x, double y) {
    return {Saturate<std::int32_t>(std::nearbyint(x * 65536.0)),
            Saturate<std::int32_t>(std::nearbyint(y * 65536.0))};
}

int ScaleCoordinate(int value, int scaledSize, int canvasSize) {
    // Division truncates toward zero, e.g. value 300, scaledSize 800, canvasSize 1200 gives 240000
    // / 1200 = 200; value -1 gives 0.
    return ClampToInt(std::int64_t{scaledSize} * value / canvasSize);
}

Point OffsetPoint(Point p, int dx, int dy) {
    return {ClampToInt(std::int64_t{p.x} + dx), ClampToInt(std::int64_t{p.y} + dy)};
}

Rect InclusiveBounds(std::span<const Point> points) {
    // Seeded with the first point, so no sentinel extremes are needed; this is why the points must
    // not be empty.
    Rect r{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const Point& p : points) {
        r.left = std::min(r.left, p.x);
        r.top = std::min(r.top, p.y);
        r.right = std::max(r.right, p.x);
        r.bottom = std::max(r.bottom, p.y);
    }
    return r;
}

double ClosedLength(std::span<const Point> points) {
    double length = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& a = points[i];
        // The modulo joins the last point back to the first; a single point adds a zero-length
        // edge and gives 0.
        const Point& b = points[(i + 1) % points.size()];
        length += std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
    }
    return length;
}

Point MovePoint(Point point, std::span<const Point> points, PointMove move) {
    const Rect box = InclusiveBounds(points);
    // Sums in 64 bits: a box spanning the whole int range must not overflow.
    const std::int64_t sumX = std::int64_t{box.left} + box.right;
    const std::int64_t sumY = std::int64_t{box.top} + box.bottom;
    // Integer division truncates, so the turn centre can sit half a pixel off: box 0..5 gives cx
    // 2, while a flip uses sumX and stays exact (x 0 maps to 5).
    const std::int64_t cx = sumX / 2, cy = sumY / 2;
    std::int64_t x = point.x, y = point.y;
    switch (move) {
    case PointMove::FlipHorizontal:
        x = sumX - x;
        break;
    case PointMove::FlipVertical:
        y = sumY - y;
        break;
    case PointMove::TurnClockwise:
        // Example: box (0, 0)-(4, 2) gives C (2, 1); the point (4, 1) goes to (2 - 0, 1 + 2) = (2,
        // 3), right turning to down, which is clockwise with y downward.
        std::tie(x, y) = std::pair(cx - (y - cy), cy + (x - cx));
        break;
    case PointMove::TurnAnticlockwise:
        std::tie(x, y) = std::pair(cx + (y - cy), cy - (x - cx));
        break;
    }
    return {ClampToInt(x), ClampToInt(y)};
}

void MovePoints(std::vector<Point>& points, PointMove move) {
    if (points.size() < 2) return;
    // A snapshot keeps the reference box fixed; moving points in place would change the box for
    // the points still to come.
    const std::vector<Point> before = points;
    for (Point& p : points) p = MovePoint(p, before, move);
}

std::vector<Point> RegularPolygonVertices(Point centre, Point vertex, int edgeCount) {
    if (edgeCount < 3 || edgeCount > 100) return {};
    const double dx = static_cast<double>(vertex.x) - centre.x;
    const double dy = static_cast<double>(vertex.y) - centre.y;
    const double r = std::sqrt(dx * dx + dy * dy);
    const double theta0 = std::atan2(dy, dx);
    std::vector<Point> vertices;
    vertices.reserve(static_cast<std::size_t>(edgeCount));
    for (int i = 0; i < edgeCount; ++i) {
        // The angle starts at V's direction and grows with i, which is clockwise with y downward.
        // Example: centre (0, 0), V (10, 0), n 4 gives (10, 0), (0, 10), (-10, 0), (0, -10) after
        // rounding.
        const double angle = theta0 + 2 * std::numbers::pi * i / edgeCount;
        vertices.push_back({ClampToInt(std::int64_t{RoundToInt(r * std::cos(angle))} + centre.x),
                            ClampToInt(std::int64_t{RoundToInt(r * std::sin(angle))} + centre.y)});
    }
    return vertices;
}

std::vector<Point> ClosedCurveControlPoints(Point centre, Point vertex, int edgeCount) {
    if (edgeCount == 2) {
        const std::int64_t a = std::abs(std::int64_t{vertex.x} - centre.x);
        const std::int64_t b = std::abs(std::int64_t{vertex.y} - centre.y);
        const int x0 = ClampToInt(centre.x - a), x1 = ClampToInt(centre.x + a);
        const int y0 = ClampToInt(centre.y - b), y1 = ClampToInt(centre.y + b);
        const int m = ClampToInt((std::int64_t{x0} + x1) / 2);
        // Example: C (10, 10), V (14, 13) gives a 4, b 3, the box 6..14 by 7..13 and m 10; the
        // path starts and ends at the top middle (10, 7), with the corners as control points.
        return {{m, y0}, {x0, y0}, {x0, y1}, {m, y1}, {x1, y1}, {x1, y0}, {m, y0}};
    }
    const std::vector<Point> vertices = RegularPolygonVertices(centre, vertex, edgeCount);
    if (vertices.empty()) return {};
    // Each segment's first control point equals its start and its second equals its end, so every
    // cubic is a straight edge: V0 V0, then V1 V1 V1 and so on, closing with V0 V0, which is 2 +
    // 3(n - 1) + 2 = 3n + 1 points.
    std::vector<Point> controls{vertices[0], vertices[0]};
    for (std::size_t i = 1; i < vertices.size(); ++i)
        controls.insert(controls.end(), 3, vertices[i]);
    controls.insert(controls.end(), 2, vertices[0]);
    return controls;
}

std::vector<double> RowCrossings(std::span<const FixedPoint> polygon, double y) {
    std::vector<double> xs;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const FixedPoint& a = polygon[i];
        const FixedPoint& b = polygon[(i + 1) % n];
        // An edge counts only when its ends lie on different sides of y. This skips horizontal
        // edges, so the division below never divides by zero, and counts a vertex lying exactly on
        // the line with the points of smaller y.
        if ((a.y > y) == (b.y > y)) continue;
        xs.push_back(a.x + (y - a.y) * (static_cast<double>(b.x) - a.x) /
                               (static_cast<double>(b.y) - a.y));
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

bool InsideEvenOdd(std::span<const FixedPoint> polygon, Point point) {
    const double x = point.x * 65536.0;
    const std::vector<double> xs = RowCrossings(polygon, point.y * 65536.0);
    // Counts the crossings strictly greater than x. With crossings [2, 8], x 2 leaves one to the
    // right (inside) and x 8 leaves none (outside).
    const auto right = xs.end() - std::upper_bound(xs.begin(), xs.end(), x);
    return right % 2 == 1;
}

} // namespace ornell
