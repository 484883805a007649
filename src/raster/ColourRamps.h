#pragma once

#include "raster/Bitmap32.h"

#include <vector>

namespace ornell {

// N colours from c0 towards c1: entry k has red, green and blue c0 + (c1 - c0) / N * k,
// rounded and clamped, and is opaque. The last entry stops one step short of c1.
std::vector<Color32> ColourRamp(Color32 c0, Color32 c1, int n);

// The radius of a radial ramp from centre p to edge point q, with dx = p.x - q.x and
// dy = p.y - q.y: |dx| + 1 or |dy| + 1 when the points share a row or a column, 0 when they
// are equal, otherwise sqrt((dx + 1)^2 + (dy + 1)^2) rounded.
int RadialRampRadius(Point p, Point q);

// Clears the bitmap to the outer colour and paints discs of radius f down to 0 around p
// (f = RadialRampRadius) in the colours of ColourRamp(centre, outer, f + 1), each pixel ending
// with the colour of the smallest disc that covers it; every pixel ends opaque.
void RadialRamp(Bitmap32& bitmap, Point p, Point q, Color32 centre, Color32 outer);

// Lays a radial ramp over the picture, centred on it and reaching s times its size (s = 1
// reaches the corners): the ramp's colours run from A to E (made opaque) and its alpha from
// A's alpha to E's; each pixel gets the ramp composite-blended onto it in composite mode k
// at full opacity.
void RadialOverlay(Bitmap32& bitmap, Color32 a, Color32 e, int k, double s);

// A soft mask from the box of corners p1 and p2: the bitmap is cleared to the outer colour,
// n ellipses shrinking from the box towards its centre are painted in the colours of
// ColourRamp(outer, inner, n) (alpha 0 where painted, as every filled ellipse), then the
// inside of the picture is smoothed with a 3 x 3 average, in place from the top left, and
// made opaque. Nothing happens unless n > 1 and p1 != p2.
void EllipseVignette(Bitmap32& bitmap, Point p1, Point p2, int n, Color32 inner, Color32 outer);

} // namespace ornell
