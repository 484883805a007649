#pragma once

#include "raster/Bitmap32.h"
#include "raster/Gradient.h"

namespace ornell {

// The point at distance r and angle theta (radians) from p, each offset rounded. With y
// growing downwards, theta = pi / 2 points down.
Point PolarPoint(Point p, double r, double theta);

// Paints the whole bitmap with the gradient running from p (table entry 0) to q (the last
// entry), or back to front when reversed; beyond the ends the end colours continue. Pixels
// take the table's values as they are, alpha included. The item's table is recomputed with
// the length the band needs. Nothing happens when p = q.
void LinearGradientFill(Bitmap32& bitmap, Point p, Point q, bool reversed, GradientItem& item);

// Paints the whole bitmap with discs around p out to the rim point q (see RadialRamp for the
// radius f): the bitmap is cleared to the rim's colour, then for r = f down to 1 the disc of
// radius r is painted with table entry r - 1 (counted from the far end when reversed). An
// opaque entry replaces what it covers, a translucent one is blended onto it, so translucent
// discs accumulate from the largest to the smallest. Nothing happens when p = q. Returns
// whether it painted, which is then every pixel whatever it held before.
bool RadialGradientFill(Bitmap32& bitmap, Point p, Point q, bool reversed, GradientItem& item);

} // namespace ornell
