#pragma once

#include "raster/Bitmap32.h"
#include "raster/Random.h"

namespace ornell {

// Adds noise to every pixel that is not fully transparent, row by row from the top left:
// three draws below `amount` (red, green, blue in that order), each channel := v + draw -
// amount div 2, clamped. A negative amount counts as 0, and amount 0 draws nothing.
void ColourNoise(Bitmap32& bitmap, int amount, Random& random);

// As ColourNoise with one draw per pixel, added to all three channels.
void MonoNoise(Bitmap32& bitmap, int amount, Random& random);

} // namespace ornell
