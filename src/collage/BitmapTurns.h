#pragma once

#include "raster/Bitmap32.h"

namespace ornell {

// Quarter turns of whole pictures. A turned W x H picture is H x W: clockwise
// the pixel at (x, y) goes to (H - 1 - y, x), anticlockwise to (y, W - 1 - x). Draw mode and
// master alpha are kept.
TBitmap32 TurnedClockwise(const TBitmap32& bitmap);
TBitmap32 TurnedAnticlockwise(const TBitmap32& bitmap);

} // namespace ornell
