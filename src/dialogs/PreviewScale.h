#pragma once

#include "raster/Rounding.h"

#include <algorithm>

namespace ornell {

// A positive setting of a neighbourhood tool (a radius, a distance, a number of passes) for a
// picture `factor` times as large: rounded, and never below 1 so that a preview on a small
// copy still shows the effect. 0 (the neutral setting) stays 0, and factor 1 keeps the value.
inline int scaledSetting(int value, double factor) {
    return value <= 0 ? value : std::max(1, RoundToInt(value * factor));
}

} // namespace ornell
