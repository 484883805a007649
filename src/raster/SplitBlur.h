#pragma once

#include "raster/Bitmap32.h"

namespace ornell {

// In place, row by row from the top left: each pixel (x, y) := the average (every channel,
// (sum) >> 2) of the four pixels at (x -/+ amount, y -/+ amount) as they are at that moment,
// an offset that leaves the picture falling back to the pixel's own row or column. An
// amount of 0 or less does nothing.
void SplitBlur(Bitmap32& bitmap, int amount);

} // namespace ornell
