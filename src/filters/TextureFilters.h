#pragma once

#include "raster/Color32.h"

namespace ornell::filters {

// The mix of colour A at opacity a (0..255) with pixel C at opacity c, as two translucent
// layers over each other: with a = c = 254 close to the average of the two colours, alpha
// 253.
Color32 OrangeMix(Color32 A, int a, Color32 C, int c);

} // namespace ornell::filters
