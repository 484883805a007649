#pragma once

#include "raster/Geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace ornell {

// Geometry shared by the pattern shapes: whole-pixel points, 16.16 fixed points, scaling
// from design to output coordinates, the flips and quarter turns of point lists, and the
// points that define regular polygons and closed curves.

// A 16.16 fixed-point position (value x 65536).
struct FixedPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const FixedPoint&, const FixedPoint&) = default;
};

// The fixed-point form of a position, held inside the range of the 32-bit fields.
FixedPoint ToFixed(double x, double y);

// A design coordinate in output coordinates: scaledSize * value div canvasSize, the
// product taken in 64 bits (design coordinates from files may be anywhere in 32 bits) and
// the result held inside the range of int.
int ScaleCoordinate(int value, int scaledSize, int canvasSize);

// p + (dx, dy), held inside the range of int.
Point OffsetPoint(Point p, int dx, int dy);

// Inside the rectangle, its right and bottom edges excluded.
inline bool InsideRect(const Rect& r, Point p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// The smallest and largest x and y of the points, as a rectangle whose Right and Bottom are
// inclusive. The points must not be empty.
Rect InclusiveBounds(std::span<const Point> points);

// The length of the closed polygon through the points, the last joined to the first.
double ClosedLength(std::span<const Point> points);

// The flips and quarter turns of a point list about the centre of its bounding box (L, T,
// R, B): a horizontal flip maps x to L + R - x, a vertical flip y to T + B - y; the turns go
// about C = ((L + R) div 2, (T + B) div 2), clockwise on screen (y downward) or
// anticlockwise. Lists with fewer than 2 points are left alone.
enum class PointMove { FlipHorizontal, FlipVertical, TurnClockwise, TurnAnticlockwise };
void MovePoints(std::vector<Point>& points, PointMove move);
// The same move applied to one point, taking the box of `points` as the reference.
Point MovePoint(Point point, std::span<const Point> points, PointMove move);

// The n vertices of the regular polygon with centre C whose first vertex is V (up to
// rounding), clockwise on screen; empty unless 3 <= n <= 100.
std::vector<Point> RegularPolygonVertices(Point centre, Point vertex, int edgeCount);

// The 3n + 1 cubic Bezier control points of a closed curve made from centre C, handle V and
// n edges: for n = 2 a rounded oval in the box of half sizes |V - C|; for n >= 3 the
// regular polygon's edges as straight segments. Empty unless 2 <= n <= 100.
std::vector<Point> ClosedCurveControlPoints(Point centre, Point vertex, int edgeCount);

// Where the closed polygon's edges cross the horizontal line at `y` (all in the same
// units), sorted. A point (x, y) is inside by the even-odd rule when an odd number of
// crossings lie strictly to its right; for sorted crossings x0 <= x1 <= ... that is when
// x0 <= x < x1, x2 <= x < x3, and so on.
std::vector<double> RowCrossings(std::span<const FixedPoint> polygon, double y);
// The even-odd crossing test of a whole-pixel point against a fixed-point polygon; false
// for an empty polygon.
bool InsideEvenOdd(std::span<const FixedPoint> polygon, Point point);

} // namespace ornell
