#pragma once

#include "raster/Geometry.h"

#include <span>
#include <vector>

namespace ornell {

// A position in 32-bit floats, the precision the curve flattening works in.
struct FloatPoint {
    float x = 0;
    float y = 0;
};

// Flattens a chain of cubic Bezier segments (a start point, then three points a segment) to
// whole-pixel points: the start point, then for each segment the ends of its flat pieces.
// A segment is split at t = 1/2 (de Casteljau) while |P0 + P2 - 2 P1| + |P1 + P3 - 2 P2|,
// summed over x and y, is at least half a pixel. All in 32-bit floats; points are rounded
// to nearest, halves to even. Empty unless the list holds 3k + 1 points with k >= 1.
// Splitting stops after kMaxBezierDepth halvings, which real curves never need; it bounds
// the work on absurd coordinates where floats can no longer halve a segment.
inline constexpr int kMaxBezierDepth = 16;
std::vector<Point> FlattenBezier(std::span<const FloatPoint> controls);
std::vector<Point> FlattenBezier(std::span<const Point> controls);

// The 13 control points of the four quarter arcs of the ellipse inscribed in the normalised
// rectangle `box` (Right and Bottom inclusive coordinates of its edges): through the four
// edge midpoints, starting and ending at the top one and running clockwise on screen; each
// inner control point lies 0.2761424 x the full width (top and bottom edges) or full height
// (left and right edges) from its midpoint along the edge.
std::vector<FloatPoint> EllipseControlPoints(const Rect& box);

} // namespace ornell
