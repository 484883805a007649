#include "collage/Bezier.h"

#include "collage/ShapeGeometry.h"
#include "raster/Rounding.h"

#include <cmath>

namespace ornell {

namespace {

TFloatPoint Middle(TFloatPoint a, TFloatPoint b) {
    return {(a.X + b.X) * 0.5f, (a.Y + b.Y) * 0.5f};
}

float Bend(float a, float b, float c) {
    return std::fabs(a + c - 2 * b);
}

void FlattenSegment(TFloatPoint p0, TFloatPoint p1, TFloatPoint p2, TFloatPoint p3, int depth,
                    std::vector<TPoint>& out) {
    const float bend = Bend(p0.X, p1.X, p2.X) + Bend(p1.X, p2.X, p3.X) + Bend(p0.Y, p1.Y, p2.Y) +
                       Bend(p1.Y, p2.Y, p3.Y);
    if (bend < 0.5f || depth >= kMaxBezierDepth) {
        out.push_back({RoundToInt(p3.X), RoundToInt(p3.Y)});
        return;
    }
    const TFloatPoint p01 = Middle(p0, p1), p12 = Middle(p1, p2), p23 = Middle(p2, p3);
    const TFloatPoint p012 = Middle(p01, p12), p123 = Middle(p12, p23);
    const TFloatPoint mid = Middle(p012, p123);
    FlattenSegment(p0, p01, p012, mid, depth + 1, out);
    FlattenSegment(mid, p123, p23, p3, depth + 1, out);
}

} // namespace

std::vector<TPoint> FlattenBezier(std::span<const TFloatPoint> controls) {
    if (controls.size() < 4 || (controls.size() - 1) % 3 != 0) return {};
    std::vector<TPoint> out{{RoundToInt(controls[0].X), RoundToInt(controls[0].Y)}};
    for (std::size_t i = 0; i + 3 < controls.size(); i += 3)
        FlattenSegment(controls[i], controls[i + 1], controls[i + 2], controls[i + 3], 0, out);
    return out;
}

std::vector<TPoint> FlattenBezier(std::span<const TPoint> controls) {
    std::vector<TFloatPoint> floats;
    floats.reserve(controls.size());
    for (const TPoint& p : controls)
        floats.push_back({static_cast<float>(p.X), static_cast<float>(p.Y)});
    return FlattenBezier(std::span<const TFloatPoint>(floats));
}

std::vector<TFloatPoint> EllipseControlPoints(const TRect& box) {
    const float left = static_cast<float>(box.Left), top = static_cast<float>(box.Top);
    const float right = static_cast<float>(box.Right), bottom = static_cast<float>(box.Bottom);
    const float cx = (left + right) / 2, cy = (top + bottom) / 2;
    const float kx = 0.2761424f * (right - left), ky = 0.2761424f * (bottom - top);
    return {{cx, top},         {cx + kx, top}, {right, cy - ky},  {right, cy},     {right, cy + ky},
            {cx + kx, bottom}, {cx, bottom},   {cx - kx, bottom}, {left, cy + ky}, {left, cy},
            {left, cy - ky},   {cx - kx, top}, {cx, top}};
}

} // namespace ornell
