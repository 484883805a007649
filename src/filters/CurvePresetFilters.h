#pragma once

#include "raster/Bitmap32.h"

namespace ornell::filters {

// Recipes of the curve-preset family that others build on.
void SmartCold(Bitmap32& P);

} // namespace ornell::filters
