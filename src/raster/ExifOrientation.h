#pragma once

#include "raster/Bitmap32.h"

#include <cstdint>
#include <span>

namespace ornell {

// The orientation (1..8) recorded in an APP1 "Exif" block, or 1 when there is none or the
// block cannot be read. Every read is bounded by the block.
int ExifOrientationOf(std::span<const std::uint8_t> app1);

// The picture turned the way EXIF orientation `orientation` says it should be shown:
// 2 mirrored left-right, 3 turned 180°, 4 mirrored top-bottom, 5 mirrored along the main
// diagonal, 6 turned 90° clockwise, 7 mirrored along the other diagonal, 8 turned 90°
// anticlockwise. 1 and unknown values leave it as it is.
Bitmap32 ApplyExifOrientation(Bitmap32 picture, int orientation);

} // namespace ornell
