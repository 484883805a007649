#pragma once

#include "raster/Bitmap32.h"

namespace ornell::filters {

// Recipes of the curve-preset family that others build on.
void SmartCold(TBitmap32& P);

} // namespace ornell::filters
