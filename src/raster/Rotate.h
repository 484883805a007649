#pragma once

#include "raster/Bitmap32.h"

namespace ornell {

// The picture turned a quarter turn, width and height exchanged: clockwise, the left column
// becomes the top row; counter-clockwise, the top row becomes the left column.
Bitmap32 RotateQuarterTurn(const Bitmap32& bitmap, bool clockwise);

} // namespace ornell
