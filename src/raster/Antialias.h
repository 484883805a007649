#pragma once

#include "raster/Bitmap32.h"

namespace ornell {

// `passes` passes of: every pixel inside the one-pixel border, row by row from the top left,
// := the average of its four neighbours above, left, right and below (every channel,
// (sum) >> 2), as they are at that moment, so the neighbours above and to the left already
// hold this pass's values. The border never changes.
void Smooth4(Bitmap32& bitmap, int passes);

} // namespace ornell
