/*
 * Turns chains of cubic Bezier control points into whole-pixel polylines, and builds an ellipse as
 * four such segments. FlattenBezier checks the chain length and puts out the rounded start point.
 * It then hands each four-point segment to FlattenSegment, which halves the segment recursively
 * and appends only end points, so two segments that meet share their point once. The integer
 * overload converts to floats and passes the work to the float one. EllipseControlPoints gives a
 * 13-point chain, 3 x 4 + 1, that FlattenBezier takes directly.
 */
#include "collage/Bezier.h"

#include "collage/ShapeGeometry.h"
#include "raster/Rounding.h"

#include <cmath>

namespace ornell {

namespace {

FloatPoint Middle(FloatPoint a, FloatPoint b) {
    return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
}

// Gives twice how far b lies from the midpoint of a and c, which is zero when the three are evenly
// spaced on a line. For a = 0, b = 1, c = 4 it is |0 + 4 - 2| = 2.
float Bend(float a, float b, float c) {
    return std::fabs(a + c - 2 * b);
}

void FlattenSegment(FloatPoint p0, FloatPoint p1, FloatPoint p2, FloatPoint p3, int depth,
                    std::vector<Point>& out) {
    const float bend = Bend(p0.x, p1.x, p2.x) + Bend(p1.x, p2.x, p3.x) + Bend(p0.y, p1.y, p2.y) +
                       Bend(p1.y, p2.y, p3.y);
    // The piece is flat enough, or the depth cap is reached. Only its end is appended, because its
    // start is already the last point in out.
    if (bend < 0.5f || depth >= kMaxBezierDepth) {
        out.push_back({RoundToInt(p3.x), RoundToInt(p3.y)});
        return;
    }
    // Three rounds of midpoints give both halves' control points, and mid lies on the curve. The
    // left half is flattened first, so the points stay in order along the curve.
    const FloatPoint p01 = Middle(p0, p1), p12 = Middle(p1, p2), p23 = Middle(p2, p3);
    const FloatPoint p012 = Middle(p01, p12), p123 = Middle(p12, p23);
    const FloatPoint mid = Middle(p012, p123);
    FlattenSegment(p0, p01, p012, mid, depth + 1, out);
    FlattenSegment(mid, p123, p23, p3, depth + 1, out);
}

} // namespace

std::vector<Point> FlattenBezier(std::span<const FloatPoint> controls) {
    // A chain of k segments has 3k + 1 points, so 4, 7 and 10 pass, while 3 or 5 give an empty
    // result.
    if (controls.size() < 4 || (controls.size() - 1) % 3 != 0) return {};
    std::vector<Point> out{{RoundToInt(controls[0].x), RoundToInt(controls[0].y)}};
    // i steps by 3, so each segment starts at the previous one's last point. For 7 points the
    // segments are 0..3 and 3..6.
    for (std::size_t i = 0; i + 3 < controls.size(); i += 3)
        FlattenSegment(controls[i], controls[i + 1], controls[i + 2], controls[i + 3], 0, out);
    return out;
}

std::vector<Point> FlattenBezier(std::span<const Point> controls) {
    std::vector<FloatPoint> floats;
    floats.reserve(controls.size());
    for (const Point& p : controls)
        floats.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
    return FlattenBezier(std::span<const FloatPoint>(floats));
}

std::vector<FloatPoint> EllipseControlPoints(const Rect& box) {
    const float left = static_cast<float>(box.left), top = static_cast<float>(box.top);
    const float right = static_cast<float>(box.right), bottom = static_cast<float>(box.bottom);
    const float cx = (left + right) / 2, cy = (top + bottom) / 2;
    // The offsets scale with the full side: for a box 100 wide, the inner points sit about 27.6
    // from the top and bottom midpoints.
    const float kx = 0.2761424f * (right - left), ky = 0.2761424f * (bottom - top);
    return {{cx, top},         {cx + kx, top}, {right, cy - ky},  {right, cy},     {right, cy + ky},
            {cx + kx, bottom}, {cx, bottom},   {cx - kx, bottom}, {left, cy + ky}, {left, cy},
            {left, cy - ky},   {cx - kx, top}, {cx, top}};
}

} // namespace ornell
