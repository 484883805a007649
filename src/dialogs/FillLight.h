#pragma once

#include "raster/Bitmap32.h"

namespace ornell {

// Brightens the dark parts of a picture: a brightened (+80), high-contrast (300) copy is laid
// over it at intensity × 255 div 100 (intensity held to 0..100) in Normal mode, then opaque
// white at full strength in Soft Light mode. Nothing happens for an empty bitmap.
void FillLight(Bitmap32& bitmap, int intensity);

} // namespace ornell
