#pragma once

#include "raster/Bitmap32.h"

#include <vector>

namespace ornell {

// The offsets (dx, dy) a motion blur of `radius` pixels at `angle` degrees (-90..90) adds to
// each pixel, besides the pixel itself: for m = 1..radius the pair (x + dx, y + dy) and
// (x - dx, y - dy) of the m-th step. The major axis steps one pixel per m and the minor axis
// follows m * |sin angle| (vertical) or m * cos angle (horizontal) rounded to nearest, ties
// to even; negative angles lean down to the right.
std::vector<Point> MotionBlurSteps(int radius, int angle);

// Blurs `source` into `destination` along a line: each pixel, every channel, := the sum of
// the source pixel and its 2 * radius offset pixels (coordinates clamped into the picture)
// div (2 * radius + 1). Nothing happens unless both have the same size, radius >= 0 and
// -90 <= angle <= 90; radius 0 copies the source. The two may be the same bitmap.
void MotionBlur(const Bitmap32& source, Bitmap32& destination, int radius, int angle);

} // namespace ornell
