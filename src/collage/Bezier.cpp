#include "collage/Bezier.h"

#include "collage/ShapeGeometry.h"
#include "raster/Rounding.h"

#include <cmath>

namespace ornell {

namespace {

TFloatPoint Middle(TFloatPoint a, TFloatPoint b) {
    return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
}

float Bend(float a, float b, float c) {
    return std::fabs(a + c - 2 * b);
}

void FlattenSegment(TFloatPoint p0, TFloatPoint p1, TFloatPoint p2, TFloatPoint p3, int depth,
                    std::vector<TPoint>& out) {
    const float bend = Bend(p0.x, p1.x, p2.x) + Bend(p1.x, p2.x, p3.x) + Bend(p0.y, p1.y, p2.y) +
                       Bend(p1.y, p2.y, p3.y);
    if (bend < 0.5f || depth >= kMaxBezierDepth) {
        out.push_back({RoundToInt(p3.x), RoundToInt(p3.y)});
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
    std::vector<TPoint> out{{RoundToInt(controls[0].x), RoundToInt(controls[0].y)}};
    for (std::size_t i = 0; i + 3 < controls.size(); i += 3)
        FlattenSegment(controls[i], controls[i + 1], controls[i + 2], controls[i + 3], 0, out);
    return out;
}

std::vector<TPoint> FlattenBezier(std::span<const TPoint> controls) {
    std::vector<TFloatPoint> floats;
    floats.reserve(controls.size());
    for (const TPoint& p : controls)
        floats.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
    return FlattenBezier(std::span<const TFloatPoint>(floats));
}

std::vector<TFloatPoint> EllipseControlPoints(const TRect& box) {
    const float left = static_cast<float>(box.left), top = static_cast<float>(box.top);
    const float right = static_cast<float>(box.right), bottom = static_cast<float>(box.bottom);
    const float cx = (left + right) / 2, cy = (top + bottom) / 2;
    const float kx = 0.2761424f * (right - left), ky = 0.2761424f * (bottom - top);
    return {{cx, top},         {cx + kx, top}, {right, cy - ky},  {right, cy},     {right, cy + ky},
            {cx + kx, bottom}, {cx, bottom},   {cx - kx, bottom}, {left, cy + ky}, {left, cy},
            {left, cy - ky},   {cx - kx, top}, {cx, top}};
}

} // namespace ornell
