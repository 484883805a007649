#pragma once

#include "raster/Bitmap32.h"

namespace ornell::filters {

// Recipes of the tone family that others build on.
void Earlbird(Bitmap32& P);

} // namespace ornell::filters
